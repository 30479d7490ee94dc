#pragma once

#include <QString>

// Keeps every tutorial from opening by itself in the game whose data is there.
void markTutorialsSeen(const QString& dataDir);
