#pragma once

#include "report.h"
#include "support/local_server.h"

#include <QTemporaryDir>

// What the measurements of one run share.
struct Bench {
    QTemporaryDir folder;
    LocalServer server{folder.filePath("server")};
    Report report;
    // Counts the processor time of the main thread instead of the time that passes, which suits a busy machine.
    bool processorTime = false;
    // Lists every scene change and every slow frame.
    bool verbose = false;
};

class Session;

// Each in processes of its own.
void measureStartUp(Bench& bench);
void measureIdleLobby(Bench& bench);
void measureMemoryGrowth(Bench& bench);
// The local server's cost of a post with many players against a few, each with a server of its own.
void measureServer(Bench& bench);
// A bystander's posts while hostile clients run every attack that we know of, and the server's memory after them.
void measureServerUnderAttack(Bench& bench);
// The same costs once every player has played a week of duels, and that of a ranking.
void measureServerWithHistory(Bench& bench);
// A result against a rival with a long history, and the game's lock while a long conversation opens.
void measureServerWithLongHistories(Bench& bench);

// The game's posts through a relay that makes the link slow, to a server that keeps connections, unlike the local one.
void measureSlowLink(Bench& bench);

// Each from the lobby and back to it.
void measureSceneChanges(Bench& bench, Session& session);
void measureQuiz(Bench& bench, Session& session);
void measureFirstSound(Bench& bench, Session& session);
void measureLists(Bench& bench, Session& session);
