#pragma once

#include "server/catalogue/catalogue.h"

#include <array>
#include <random>

namespace server {

inline constexpr std::size_t questionsPerMatch = 5;
inline constexpr int titlesPerQuestion = 4;

struct Question {
    std::string track;
    std::array<std::string, titlesPerQuestion> works;
    int right = 0;
};

struct Answer {
    int choice = -1; // -1: the time ran out
    int milliseconds = 0;
    int score = 0;
};

// Five questions on five different tunes. No wrong title uses the tune that is asked about.
std::vector<Question> drawQuestions(const Catalogue& catalogue, const Playlist& playlist, std::mt19937& random);

// Lowers each claimed score to what the rules allow, and returns the experience earned.
// A claim may rightly be lower: the game forgets the streak when it resumes an interrupted match.
int markAnswers(const std::vector<Question>& questions, std::vector<Answer>& answers);

} // namespace server
