/*
 * Draws the questions of a match and checks the scores claimed for the answers. drawQuestions
 * picks tracks with distinct tunes and has askAbout add the wrong titles; markAnswers later walks
 * the answers in the order of those questions, since the streak bonus depends on it, and caps each
 * score with speedScore.
 */
#include "server/game/quiz.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

// The game scores each answer itself, with the same figures.
constexpr int thresholdHundredths = 200;
constexpr int thresholdScore = 1800;
constexpr float bonusPerHundredth = 7;
constexpr float malusPerHundredth = 1.2F;
constexpr int minimumScore = 150;
// Indexed by the streak with the current answer included, from 0 to 5, hence one entry more than
// there are questions.
constexpr std::array<int, questionsPerMatch + 1> streakBonus{0, 0, 300, 300, 600, 900};
constexpr int streakThatEarnsExperience = 3;

int speedScore(int milliseconds) {
    // An answer at 1000 ms is 100 hundredths early and scores 1800 + 700 = 2500; one at 3000 ms is
    // 100 late and scores 1800 - 120 = 1680.
    const int hundredthsLate = milliseconds / 10 - thresholdHundredths;
    const float slope = hundredthsLate < 0 ? bonusPerHundredth : malusPerHundredth;
    return std::max(minimumScore, thresholdScore - static_cast<int>(slope * static_cast<float>(hundredthsLate)));
}

Question askAbout(const Track& track, const Catalogue& catalogue, std::mt19937& random) {
    std::vector<std::string> wrong;
    for (const Work& work : catalogue.works())
        if (work.category == track.work->category && !work.mayUse(*track.tune))
            wrong.push_back(work.id);
    std::ranges::shuffle(wrong, random);

    Question question{track.id, {}, std::uniform_int_distribution(0, titlesPerQuestion - 1)(random)};
    // The right slot skips its entry of wrong, so four candidates are needed unless the right
    // title comes last; at throws if they run out.
    for (int i = 0; i < titlesPerQuestion; ++i)
        question.works[i] = i == question.right ? track.work->id : wrong.at(i);
    return question;
}

} // namespace

std::vector<Question> drawQuestions(const Catalogue& catalogue, const Playlist& playlist, std::mt19937& random) {
    auto tracks = playlist.tracks;
    std::ranges::shuffle(tracks, random);
    std::vector<Question> questions;
    std::set<const Tune*> asked;
    for (const Track* track : tracks)
        if (questions.size() < questionsPerMatch && asked.insert(track->tune).second)
            questions.push_back(askAbout(*track, catalogue, random));
    return questions;
}

int markAnswers(const std::vector<Question>& questions, std::vector<Answer>& answers) {
    int streak = 0;
    int experience = 0;
    for (std::size_t i = 0; Answer & answer : answers) {
        // A timeout's -1 matches no title, so it ends the streak like a wrong answer. Five right
        // answers earn 3 experience: for the third, fourth and fifth.
        streak = answer.choice == questions.at(i++).right ? streak + 1 : 0;
        const int allowed = streak == 0 ? 0 : speedScore(answer.milliseconds) + streakBonus.at(streak);
        answer.score = std::clamp(answer.score, 0, allowed);
        if (streak >= streakThatEarnsExperience)
            ++experience;
    }
    return experience;
}

} // namespace server
