#include "screens/match/tutorial/tutorial_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"
#include "promo/notices/interstitial_behaviour.h"

namespace {

constexpr int BrowserBuild = 3;

// Whatever lies above takes the taps, as a newcomer's welcome notice or a popup does.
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

QString TutorialScript::seenKey() {
    return "Tuto" + Scenes::activeSceneName();
}

// A host may never come to open it, and a popup may cover it until the scene is left, as when a login screen finds no
// server: so it counts as seen only once the player has tapped it away.
void TutorialScript::openOnFirstShowing() {
    if (DataStorage::GetInt(seenKey()) == 1)
        return;
    if (OnTutorialSelfOpen.hasListeners()) {
        startButton->setVisible(false);
        OnTutorialSelfOpen.raise(true);
    } else {
        Open(true);
    }
}

void TutorialScript::update() {
    // Out of sight while something covers it, so that two shades never pile up; it comes back as it was.
    if (_shown)
        showParts(!isCovered());
}

void TutorialScript::Open(bool automatic) {
    if (automatic)
        _unread = true;
    else if (!GameManager::playersManager->Token().isEmpty())
        countOpening();
    startButton->setVisible(true);
    setShown(true);
}

void TutorialScript::Close() {
    setShown(false);
}

void TutorialScript::Dismiss() {
    if (std::exchange(_unread, false))
        DataStorage::SetInt(seenKey(), 1);
    Close();
}

void TutorialScript::ChangeTutorialPanel(int id) {
    currentTutorialPanel = tutorialPanels.value(id, currentTutorialPanel);
}

void TutorialScript::setShown(bool shown) {
    _shown = shown;
    OnTutorialChangeState.raise(shown);
    showParts(shown && !isCovered());
}

void TutorialScript::showParts(bool shown) {
    for (QQuickItem* part : {globalContainer, currentTutorialPanel})
        if (part)
            part->setVisible(shown);
}
