#pragma once

#include "platform/device/launch_options.h"

#include <QStringList>

// Reads the command line. Exits with a message on --help or a faulty option.
LaunchOptions parseOptions(const QStringList& arguments);
