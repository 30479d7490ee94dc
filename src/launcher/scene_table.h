#pragma once

// Makes every scene of the game known by its name.
void registerScenes();
