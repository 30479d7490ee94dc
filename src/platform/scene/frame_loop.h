#pragma once

class Stage;

// Runs the stage in real time until the application quits, and returns the exit status.
int runFrameLoop(Stage& stage);
