#pragma once

#include "model/players/player.h"

// One lobby entry: a pending challenge with one opponent.
class PreDefi : public std::enable_shared_from_this<PreDefi> {
public:
    static inline Event<PreDefi*> OnPreDefiCreated;
    static inline Event<PreDefiPtr> OnPreDefiRemoved;
    static inline Event<const PreDefi*> OnPreDefiDestroyed;

    PlayerPtr Adversaire;
    // -1 while there is none.
    int ScoreMoi = -1;
    int ScoreAdversaire = -1;
    PlaylistPtr LaPlaylist;
    // When it is his turn: 0 waiting, 1 he may be called again, 2 he was.
    int Etat = 0;

    PreDefi(const QString& idfb, bool chargeAvatar);
    PreDefi(const PreDefi&) = delete;
    PreDefi& operator=(const PreDefi&) = delete;
    ~PreDefi();

    const QString& Code_adv() const { return Adversaire->Code; }
    void setCode_adv(const QString& code) { Adversaire->Code = code; }

    void Jouer() const;
    void Relancer();
    // Leaves the lobby at once, without waiting for the server.
    void Annuler();

private:
    void leaveLobby();
};
