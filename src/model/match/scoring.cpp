#include "model/match/scoring.h"

#include "core/config/settings.h"

#include <cmath>

namespace {

using Scoring = Settings::Scoring;

// Sums are made in double precision, where they are exact, because the settings file may hold any number.
double timeScore(int milliseconds) {
    const int hundredths = milliseconds / 10;
    // The products must be single precision: both players' devices have to agree to the point.
    const float lead = float(Scoring::seuil) - float(hundredths);
    if (lead > 0)
        return Scoring::scoreSeuil + double(std::trunc(Scoring::bonus * lead));
    return std::max<double>(Scoring::minimum, Scoring::scoreSeuil - double(std::trunc(Scoring::malus * -lead)));
}

int streakBonus(int streak) {
    const QList<int>& table = Scoring::bonusConsecutif;
    return table.value(std::min<qsizetype>(streak, table.size() - 1));
}

} // namespace

int scoreOfRightAnswer(int milliseconds, int streak) {
    using Limits = std::numeric_limits<int>;
    const double score = timeScore(milliseconds) + streakBonus(streak);
    return std::isnan(score) ? 0 : int(std::clamp<double>(score, Limits::min(), Limits::max()));
}
