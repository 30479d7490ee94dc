#pragma once

#include "platform/data/json.h"

// A router takes the whole envelope of an answer, hands its payloads to their parsers in a fixed order and raises the
// request's completion event on GameManager::cnx. It throws when the answer cannot be read; no event is raised then.

// Whether a payload is an array or an object with at least one element.
bool isOk(const Json& payload);

// The transport's error callback; it takes the error text, as a QString or a JSON string.
void retourConnexionErreur(const Json& error);

// Login.
void retourConnexion(const Json& envelope);
void retourGolds(const Json& envelope);
void retourProfil(const Json& envelope);
void retourPlaylists(const Json& envelope);

// Lobby.
void retourLobby(const Json& envelope);
void retourInfosJoueurs(const Json& envelope);
void retourActionDefi(const Json& envelope);
void retourNbDefisEnAttente(const Json& envelope);

// Challenges.
void retourNouveauDefi(const Json& envelope);
void retourRepondre(const Json& envelope);
void retourResultatPartie(const Json& envelope);
void retourEnvoiReponses(const Json& envelope);
void retourFicheFilm(const Json& envelope);

// Periods and rankings.
void retourInfosPeriode(const Json& envelope);
void retourClassement(const Json& envelope);

// Account.
void retourDeconnexion(const Json& envelope);
void retourChangeLangue(const Json& envelope);
void retourPassOublie(const Json& envelope);
void retourModifProfil(const Json& envelope);
void retourCreerCompte(const Json& envelope);
void retourFavoris(const Json& envelope);
void retourPlaylistFavorite(const Json& envelope);

// Opponents.
void retourJoueursAffinite(const Json& envelope);
void retourJoueursRecents(const Json& envelope);
void retourAffinites(const Json& envelope);
void retourAdversaires(const Json& envelope);

// Messenger.
void retourGetMessagesAmis(const Json& envelope);
void retourListExpediteurs(const Json& envelope);
void retourGetMessages(const Json& envelope);
void retourEffacerMessage(const Json& envelope);
void retourEnvoiMessage(const Json& envelope);
void retourBloquerJoueur(const Json& envelope);
void retourSendStatTradMess(const Json& envelope);

// These requests only inform the server, so their answers hold nothing to read.
inline void retourJaime(const Json& /*envelope*/) {}
inline void retourInviteAmi(const Json& /*envelope*/) {}
inline void retourChangePays(const Json& /*envelope*/) {}
inline void retourLectureMusique(const Json& /*envelope*/) {}
inline void retourLoupeAvatar(const Json& /*envelope*/) {}
inline void retourTraceBug(const Json& /*envelope*/) {}
