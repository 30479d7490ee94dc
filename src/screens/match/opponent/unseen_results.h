#pragma once

// Opens the results of the previous match against the new challenge's opponent, unless there is none to show.
bool openUnseenResults();
