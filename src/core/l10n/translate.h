#pragma once

#include <QString>

// The text of a key in the current language; empty for a missing key.
QString translate(const QString& key);
