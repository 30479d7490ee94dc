#pragma once

#include "model/records.h"
#include "responses/fields.h"

// The parsers that the routers of several topics share. The others are private to their topic's file.

void retourDemandeConnexion(const Json& payload);
void retourDemandeCreerCompte(const Json& payload);
void retourDemandeGolds(const Json& payload);
void retourDemandeLobby(const Json& payload);
void retourDemandeNbDefisEnAttente(const Json& payload);
void retourDemandeGetMessagesAmis(const Json& payload);
// 0, or 27 when the result of the current match cannot be read.
int retourDemandeResultatPartie(const Json& payload);

// For the answers of the requests that a login sent: reports its success, unless its own answer failed afterwards.
void completeDeferredLogin();
// Takes the challenge's opponent off the my-turn list.
void suprimeDuLobby(const Defi& defi);
