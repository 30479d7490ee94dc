#pragma once

// Connects the events and hooks through which a lower floor reaches a higher one.
void connectFloors();
