#pragma once

#include "platform/data/json.h"

class Driver;

// Runs one line of the driver's language and returns its answer.
Json runCommand(Driver& driver, const QString& line);
