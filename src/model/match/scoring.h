#pragma once

// The score of a right answer, by the rules of Settings::Scoring. `streak` counts the right answers in a row, this one
// included; one longer than the bonus table takes its last entry.
int scoreOfRightAnswer(int milliseconds, int streak);
