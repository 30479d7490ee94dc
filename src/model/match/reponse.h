#pragma once

#include <QString>

// One player's answer to one question.
struct Reponse {
    // The chosen title and the time in milliseconds; -1 until he has answered.
    int NuReponse = -1;
    int TempsReponse = -1;
    int Score = 0;

    QString ToString() const {
        return QString("Numéro de réponse : %1 Temps de réponse : %2 Score : %3")
            .arg(NuReponse)
            .arg(TempsReponse)
            .arg(Score);
    }

    bool operator==(const Reponse&) const = default;
};
