/*
 * Builds the rows and popups of the lobby lists. Removing a challenge takes two steps: the row's
 * close button only opens the question, and a yes starts a delayed cancellation.
 */
#include "screens/match/lobby/lobby_rows.h"

#include "core/l10n/translate.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "screens/match/rows/match_panel_system.h"

namespace {

constexpr float CancellationDelay = 0.8F;

} // namespace

bool isGhost(const PlayerPtr& opponent) {
    return opponent->Code == Player::ghostCode;
}

void confirmRemoval(const QString& key, Action remove) {
    PopupManager::instance->Open(translate(key + "Titre"), translate(key + "Texte"),
                                 Sprite::packaged("art/popup/question"), {translate("Oui"), std::move(remove)},
                                 ModalAction{translate("Non")});
}

// The delay belongs to the application and the lambda holds the entry, so neither depends on the
// row.
void addChallengeRow(QQmlComponent* prefab, QQuickItem* parent, const PreDefiPtr& entry, const Action& play) {
    // Once confirmed it takes place, even if the player leaves the screen meanwhile.
    const auto cancel = [entry] { Routines::after(Owner::app(), CancellationDelay, [entry] { entry->Annuler(); }); };
    const auto close = [cancel] { confirmRemoval("PopupSupprimer", cancel); };
    // An empty `play` converts to false, which marks the row as the opponent's turn.
    MatchPanelSystem::Instantiate(prefab, parent, bool(play), entry, nullptr, close,
                                  MatchManager::GetChatAction(entry->Adversaire), play);
}

// The count only picks the key; placeholders are left to the caller.
QString wordingForCount(const QString& key, int count) {
    return translate(countedKey(key, count));
}
