#pragma once

#include "platform/time/event.h"
#include "platform/ui/sprite.h"

#include <optional>

struct InterstitialGain {
    // Gold credited when the notice is shown.
    quint16 value = 0;
    QString message;
};

struct InterstitialButton {
    QString text;
    // Runs once the panel has closed; may be empty.
    Action action;
};

// One in-game notice: `std::make_shared<Interstitial>(title, message)`, then any of the Add… operations.
class Interstitial : public Lifetime {
public:
    Event<Sprite> OnImageChanged;

    QString title;
    QString message;
    QString subtext;
    // In seconds; below 0 the notice waits for the player.
    int closeDelay = -1;
    Sprite image;
    std::optional<InterstitialGain> interstitialGain;
    std::optional<InterstitialButton> interstitialButton;

    Interstitial(QString noticeTitle, QString noticeMessage);

    Interstitial& AddSubtext(const QString& text);
    Interstitial& AddCloseDelay(int seconds);
    // An address to download, or a code of the panel's picture table.
    Interstitial& AddImage(const QString& code);
    Interstitial& AddImage(const Sprite& picture);
    Interstitial& AddGain(quint16 value, const QString& caption);
    Interstitial& AddButton(const QString& text, const Action& action);
};

using InterstitialPtr = std::shared_ptr<Interstitial>;
