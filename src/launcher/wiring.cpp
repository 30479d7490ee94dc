#include "launcher/wiring.h"

void connectFloors() {}
