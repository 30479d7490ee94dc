#pragma once

#include <QString>

#include <memory>

class Interstitial;

// The notice of the experience milestone that the next gain takes `xp` across, or null. It counts as shown, and its
// gold as won in this match. Outside production the milestone named `forced` is taken whatever the experience.
std::shared_ptr<Interstitial> checkForInterstitial(int xp, const QString& forced = {});
