/*
 * Takes the panel through one notice: Open() fills it and slides it in, closeThen() slides it out,
 * and reset() hides it and raises OnClose. Two members mark the stages. _currentInterstitial stays
 * set until the slide out has ended, and a new notice is refused until then; _open already ends
 * when closing starts.
 */
#include "promo/notices/interstitial_behaviour.h"

#include "core/log/log.h"
#include "core/ui/audio/audio_manager.h"
#include "platform/time/guarded.h"

namespace {

constexpr auto Tag = "Interstitials";

void fill(Label& label, const QString& text) {
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

} // namespace

void InterstitialBehaviour::Open(const InterstitialPtr& notice) {
    if (_currentInterstitial)
        return Log::Error(Tag, "Cannot open interstitial because canvas is already active.");
    if (!notice)
        return Log::Error(Tag, "Cannot open interstitial because it is null.");
    _currentInterstitial = notice;
    _open.emplace();
    canvas->setVisible(true);

    fill(*titleText, notice->title.toUpper());
    fill(*messageText, notice->message);
    fill(*subText, notice->subtext);
    setImage(notice->image);
    notice->OnImageChanged.add(*_open, [this](const Sprite& picture) { setImage(picture); });

    actionButton->setVisible(notice->interstitialButton.has_value());
    if (const auto& button = notice->interstitialButton) {
        actionButton->setText(button->text.toUpper());
        actionButton->setAction(*_open, [this, action = button->action] { closeThen(action); });
    }
    goldArea->setVisible(notice->interstitialGain.has_value());
    fill(*goldText, notice->interstitialGain.value_or(InterstitialGain()).message);

    // A delay of 5 closes the notice after five seconds; the default of -1 starts no timer.
    if (notice->closeDelay >= 0)
        invoke("Close", float(notice->closeDelay), [this] { Close(); });
    AudioManager::instance()->PlaySound(AudioClip::packaged("notice"));
    tween->Open();
}

void InterstitialBehaviour::setImage(const Sprite& picture) {
    messageImage->setSprite(picture);
    messageImage->setVisible(bool(picture));
}

void InterstitialBehaviour::closeThen(const Action& action) {
    // Otherwise the timer of a notice closed by hand could close the next one early.
    cancelInvoke("Close");
    if (!_currentInterstitial)
        return Log::Error(Tag, "Cannot close interstitial because canvas is inactive.");
    // A second tap during the slide out stops here, so the action runs only once.
    if (!_open)
        return;
    _open.reset();
    setClosing(true);
    tween->Close([this, action] {
        if (action)
            guarded(action);
        reset();
    });
}

void InterstitialBehaviour::reset() {
    setClosing(false);
    canvas->setVisible(false);
    // Cleared before OnClose, so that a listener can open the next notice at once.
    _currentInterstitial.reset();
    OnClose.raise();
}
