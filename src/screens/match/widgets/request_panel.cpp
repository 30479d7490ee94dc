/*
 * Swaps a panel and the loader around a server request: the panel gives way when the request
 * starts and returns on an error.
 */
#include "screens/match/widgets/request_panel.h"

#include "core/app/game_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "net/connexions.h"

void hideForRequest(QQuickItem* panel) {
    panel->setVisible(false);
    LoaderManager::Play();
}

// The listeners keep a bare pointer, so the panel must last as long as the screen listens.
void showAgainOnFailure(Component& screen, QQuickItem* panel) {
    Connexions& cnx = *GameManager::cnx;
    screen.listen(ErrorManager::OnOpen, [panel] { panel->setVisible(true); });
    for (auto* event : {&cnx.OnCnxNouveauDefi, &cnx.OnCnxRepondreDefi})
        screen.listen(*event, [panel](int code) {
            // After a success the panel stays hidden.
            if (code == 0)
                return;
            LoaderManager::Stop();
            panel->setVisible(true);
        });
}

bool requestSucceeded(int code) {
    LoaderManager::Stop();
    if (code != 0)
        GameManager::instance()->OpenErrorPopup(code);
    return code == 0;
}
