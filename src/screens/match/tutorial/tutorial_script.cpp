#include "screens/match/tutorial/tutorial_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/engine_extensions.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"
#include "platform/device/input.h"
#include "promo/notices/interstitial_behaviour.h"

namespace {

constexpr int BrowserBuild = 3;
// Keeps the tap that opened the tutorial from closing it.
constexpr float ArmingDelay = 0.5F;

// A tap meant for what lies above must not close the tutorial unread, as under a newcomer's welcome notice.
bool isCovered() {
    const auto* notices = InterstitialBehaviour::find();
    return PopupManager::isOpen || (notices && notices->canvas->isVisible());
}

void countOpening() {
    const auto request = Connexions::GetServerRequest<ServerRequestTutoStats>();
    request->Prepare(Scenes::activeSceneName());
    GameManager::cnx->SendRequest(request);
}

} // namespace

void TutorialScript::awake() {
    if (instance && !instance->isDestroyed())
        return destroy(object());
    instance = this;
    currentTutorialPanel = tutorialPanels.value(0);
}

void TutorialScript::start() {
    const bool offered = Scenes::activeSceneName() != "LoadingLogin" || GameManager::TypeAppareil != BrowserBuild;
    startButton->setVisible(offered);
    if (!offered)
        return;
    Close();
    if (firstTimeAutoStart)
        openOnFirstShowing();
    startButton->setAction(this, [this] { Open(false); });
}

void TutorialScript::openOnFirstShowing() {
    const QString key = "Tuto" + Scenes::activeSceneName();
    if (DataStorage::GetInt(key) == 1)
        return;
    if (OnTutorialSelfOpen.hasListeners()) {
        startButton->setVisible(false);
        OnTutorialSelfOpen.raise(true);
    } else {
        Open(true);
    }
    DataStorage::SetInt(key, 1);
}

void TutorialScript::update() {
    // Out of sight while something covers it, so that two shades never pile up; it comes back as it was.
    if (_shown)
        showParts(!isCovered());
    if (activateTouch && Input::pointerDown() && !isCovered())
        Close();
}

void TutorialScript::Open(bool automatic) {
    if (!automatic && !GameManager::playersManager->Token().isEmpty())
        countOpening();
    startButton->setVisible(true);
    setShown(true);
    const auto arm = [this] { activateTouch = true; };
    _arming = EngineExtensions::DelayAction(this, arm, ArmingDelay);
}

void TutorialScript::Close() {
    setShown(false);
}

void TutorialScript::ChangeTutorialPanel(int id) {
    currentTutorialPanel = tutorialPanels.value(id, currentTutorialPanel);
}

void TutorialScript::setShown(bool shown) {
    _arming.stop();
    activateTouch = false;
    _shown = shown;
    OnTutorialChangeState.raise(shown);
    showParts(shown && !isCovered());
}

void TutorialScript::showParts(bool shown) {
    for (QQuickItem* part : {globalContainer, currentTutorialPanel})
        if (part)
            part->setVisible(shown);
}
