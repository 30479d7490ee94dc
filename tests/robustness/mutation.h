#pragma once

#include <QByteArray>

#include <random>

// A damaged copy of an answer or a file. JSON mostly stays JSON, with keys missing, values of the wrong type, huge and
// negative numbers or deep nesting; anything may be cut short.
QByteArray mutated(const QByteArray& original, std::mt19937& random);

// The seeds to run: the first `count`, or with LEITMOTIF_SEEDS=FIRST-LAST those.
std::vector<int> seeds(int count);
