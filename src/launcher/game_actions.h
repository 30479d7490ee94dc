#pragma once

#include "platform/data/json.h"
#include "platform/time/event.h"

// What a banner's or a notice's game record leads to: a screen, on one of its tabs or views, or an address. Empty when
// the record leads nowhere.
Action gameAction(const Json& record);
