#pragma once

#include "drive/driver.h"

#include <random>

// Taps, drags, types, goes back and suspends at random.
class Monkey {
public:
    Monkey(Driver& driver, int seed) : _driver(driver), _random(seed) {}

    void play(int moves);

    QSet<QString> scenesVisited;

private:
    int below(int limit) { return int(_random() % limit); }
    QPointF anywhere();
    void useAControl();
    void pressBack();

    Driver& _driver;
    std::mt19937 _random;
    // How often each control was used, so that the monkey prefers what it has not tried.
    QHash<QString, int> _uses;
};
