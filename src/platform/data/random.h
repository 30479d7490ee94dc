#pragma once

#include <QRandomGenerator>

// The one generator behind everything that the game leaves to chance, so that a test can seed it.
inline QRandomGenerator& sharedRandom() {
    static QRandomGenerator generator(QRandomGenerator::system()->generate());
    return generator;
}
