#pragma once

#include <QString>

class Driver;
class OtherGame;

// Steps through a match, for any journey.

// From the countdown or from the previous answer, until an excerpt is playing.
void awaitQuestion(Driver& driver);
// The position of the right answer of the question on screen.
int rightAnswer();
// Waits for the next question and answers it.
void answerQuestion(Driver& driver, bool right = true);
// Answers the questions that are left, that many of them right, and awaits the results.
void playTurn(Driver& driver, int rightAnswers = 5);
// Until every row is in and the toolbar is there.
void awaitResults(Driver& driver);
// From the results of a duel or of a solo match, through whatever screens follow, to the lobby.
void leaveResults(Driver& driver);

// Another game always taps the first answer. Ends on the results of a duel, with Next on screen.
void playTurn(OtherGame& game, int questions = 5);
