#pragma once

#include <QStringList>

// What is wrong with the screen as it stands, one line for each fault.
QStringList auditScreen();
