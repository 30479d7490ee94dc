#pragma once

#include "tests/server/running_server.h"

#include <string>

// A peer that speaks to the server in bytes of its own choosing, on loopback, perhaps with a receive buffer of that
// size.
int connectTo(const RunningServer& server, int receiveBuffer = 0);

// Sends the bytes, as far as the server takes them, and gives all that it answers until it ends the connection, or
// until ten seconds have passed. A peer may say that he has sent all.
std::string answerTo(const RunningServer& server, const std::string& request, bool thenShutDown = false);

// All that the server sends on that connection until it ends it, or until ten seconds have passed; then closes it.
std::string answerOn(int peer);

// The status of what the server has sent on that connection so far, without waiting or taking it, or 0.
int statusSoFar(int peer);

// The status of the final answer, after any interim one, or 0 without one.
int statusIn(const std::string& answer);

inline int statusOf(const RunningServer& server, const std::string& request, bool thenShutDown = false) {
    return statusIn(answerTo(server, request, thenShutDown));
}

std::string lengthOf(const std::string& body); // the header line

// The address of an excerpt that the game plays.
std::string excerptPath();

// A post of the game's, with these header lines.
std::string postWith(const std::string& headers, const std::string& body,
                     const std::string& path = "/serveur/serveur.php");
