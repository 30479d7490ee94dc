/*
 * Builds a row from either a pending challenge or a saved opponent, and records it under the
 * opponent's code. Removal goes through that code: a removed challenge arrives by event, a removed
 * saved match by OnMatchRemoved(), and both end in removeRow(). Initialize() must run before
 * Instantiate(), which reads the skins.
 */
#include "screens/match/rows/match_panel_system.h"

#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/pre_defi.h"
#include "model/players/player.h"
#include "screens/match/rows/player_display.h"

namespace {

constexpr auto Tag = "Lobby";
// The values of PreDefi::Etat.
constexpr int MayCallAgain = 1;
constexpr int CalledAgain = 2;

void showWait(MatchPanelBehaviour& row, const PreDefiPtr& predefi) {
    // No challenge means a saved opponent, and counts as state 0: the row then reads "Waiting" and
    // has no action.
    const int state = predefi ? predefi->Etat : 0;
    if (state != MayCallAgain)
        return row.showGame(state == CalledAgain ? "CalledAgain" : "Waiting");
    // The closure holds the challenge itself, so it can still be called again when the tap comes.
    row.showGame("CallAgain", [predefi] {
        predefi->Relancer();
        PopupManager::instance->Open(translate("PopupRelanceTitre"), translate("PopupRelanceTexte"));
    });
}

} // namespace

void MatchPanelSystem::Initialize(MatchPanelSkinBehaviour* skins) {
    RowSystem::Initialize(skins);
    // exchange() returns the old value: the first call goes on to subscribe, later ones stop here
    // with only the skins renewed. Otherwise each removal would be handled several times.
    if (std::exchange(_initialized, true))
        return;
    PreDefi::OnPreDefiRemoved.add(Owner::app(), [](const PreDefiPtr& predefi) {
        Log::Info(Tag, "Prédéfi contre {0} supprimé.", predefi->Adversaire->DisplayName());
        removeRow(predefi->Code_adv());
    });
}

void MatchPanelSystem::Reset() {
    RowSystem::Reset();
    // A code left here would count as taken, and the new row of that opponent would not be
    // recorded.
    _predefis.clear();
}

void MatchPanelSystem::Instantiate(QQmlComponent* prefab, QQuickItem* parent, bool playerTurn,
                                   const PreDefiPtr& predefi, const PlayerPtr& savedOpponent, const Action& closeAction,
                                   const Action& messengerAction, const Action& gameAction) {
    // One of the two must be given, since the opponent is used unchecked below.
    const PlayerPtr opponent = predefi ? predefi->Adversaire : savedOpponent;
    MatchPanelBehaviour* row = createRow(prefab, parent, opponent);
    row->applyMatchSkin(playerTurn ? *_skins->playerTurnSkin : *_skins->opponentTurnSkin);
    row->closeButton->setAction(row, closeAction);
    row->showIdentity(opponent, row->opponentName);
    showChatBubble(*row->messengerButton, *row->bubbleIcon, opponent, messengerAction);

    if (predefi)
        row->showScores(predefi->ScoreMoi, predefi->ScoreAdversaire);
    else
        row->showScores(opponent->ScoreMoiSauvegarde, opponent->ScoreAdvSauvegarde);
    row->showPlaylist(predefi ? predefi->LaPlaylist : opponent->PlaylistSauvegardee());
    // A saved opponent's row starts the next match against him: the duel itself is over.
    if (playerTurn)
        row->showGame(predefi ? "Play" : "Row.Rematch", gameAction);
    else
        showWait(*row, predefi);

    // The first row keeps the code; a second one is shown but cannot be found by removeRow().
    if (_predefis.contains(opponent->Code))
        Log::Warn(Tag, "The opponent {0} already has a row.", opponent->Code);
    else
        _predefis.insert(opponent->Code, row->object());
}

void MatchPanelSystem::OnMatchRemoved(const PlayerPtr& opponent) {
    Log::Info(Tag, "Partie sauvegardée contre {0} supprimée.", opponent->DisplayName());
    removeRow(opponent->Code);
}

void MatchPanelSystem::removeRow(const QString& opponentCode) {
    // Null when the code is unknown or its row is already destroyed, so a repeated removal does
    // nothing.
    if (QQuickItem* row = _predefis.value(opponentCode)) {
        Log::Info(Tag, "Prédéfi trouvé dans la liste.");
        destroy(row);
    }
}
