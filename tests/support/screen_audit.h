#pragma once

#include "drive/scene_probe.h"

#include <QStringList>

// The buttons and inputs in sight that no shade covers.
QList<SeenItem> reachableControls();

// Whether a wrapped label ends one of its paragraphs with a word alone on the last line.
bool leavesALoneWord(const QQuickItem* label);

// What is wrong with the screen as it stands, one line for each fault.
QStringList auditScreen();
