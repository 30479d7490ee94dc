#pragma once

#include "model/records.h"
#include "platform/audio/audio_clip.h"
#include "platform/time/event.h"

#include <QStringList>

// Carries the match being set up from scene to scene, and starts matches from anywhere in the game.
class MatchManager {
public:
    // The numbers are the server's.
    enum class CreationType {
        Unset = 0,
        Solo = 1,
        Random = 2,
        Facebook = 3,
        Affinity = 4,
        ReturnMatch = 5,
        Recents = 6,
        Messenger = 7,
        Recovery = 8,
        Ranking = 9,
    };

    // Raised just before the chat scene is loaded; launcher/wiring.cpp hands the player to that screen.
    static inline Event<PlayerPtr> OnChatPartnerChosen;

    PlaylistPtr playlist;
    // Null for a random opponent.
    PlayerPtr player;
    // The excerpts, by question.
    QList<AudioClip> musics;
    // The results screen shows PlayersManager::DefiPrecedent.
    bool previousResults = false;
    // The challenges whose complete results were shown during this run.
    QStringList defiIdList;
    // My balance before the match.
    int golds = 0;
    // False makes the next challenge a rematch.
    bool NouvelleCreationDefi = true;
    bool soloMode = false;
    PlayerPtr ghostPlayer;
    PreDefiPtr ghostPredefi;
    CreationType creationType = CreationType::Unset;
    bool playlistBeforePlayer = false;
    // Preselected by a promotion: 1 solo, 2 random, 3 Facebook friends, 4 affinity.
    int gametype = 0;
    bool adRequested = false;
    // Gold won from notices during the quiz.
    int interstitialGains = 0;

    static MatchManager* instance();

    static void PlayAction(const PreDefiPtr& entry);
    static void PlayAction(const PlayerPtr& opponent, bool saved);
    // Shows the previous match's results first when they were not seen.
    static void LaunchMatch();

    static void chatWithPlayer(const PlayerPtr& partner);
    // What a chat button does with this opponent; empty when it should do nothing.
    static Action GetChatAction(const PlayerPtr& opponent);

    static int freeSoloMatches();
    // Calls back when a solo match is free or affordable; CreateSoloMatch() then settles it.
    static void SoloGoldAction(const Action& callback);
    static void CreateSoloMatch();

private:
    // Owns the handler of the request about to leave under that label, until its post fails or the next request.
    static Owner nextRequest(const QString& label);
    static void onClickPlay(int code);
    static void getDefi(int code);
    static void handleMusicUnavailableCountryError();
    static void cancelMatchThen(const Action& next);
    static void retryMatch();
    static void abortMatch();
    static void whitelistThenChat(const PlayerPtr& opponent);

    static inline bool _soloDebit = false;
};
