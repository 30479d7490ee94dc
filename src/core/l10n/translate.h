#pragma once

#include <QString>

// The text of a key in the current language; empty for a missing key.
QString translate(const QString& key);

// `key` + ".Singulier" or `key` + ".Pluriel", as the current language says a count: French takes the singular below
// two, English for one only.
QString countedKey(const QString& key, qint64 count);
// The text of that key, with the count for "{n}".
QString translateCount(const QString& key, qint64 count);
