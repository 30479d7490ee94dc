#pragma once

#include "screens/match/rows/match_panel_behaviour.h"
#include "screens/match/rows/row_system.h"

// Builds the rows of pending challenges and saved opponents, and removes the row of one that is given up.
class MatchPanelSystem : public RowSystem<MatchPanelBehaviour, MatchPanelSkinBehaviour> {
public:
    static void Initialize(MatchPanelSkinBehaviour* skins);
    static void Reset();
    // The row of `predefi`, or without one that of the saved opponent. `gameAction` serves only when it is my turn.
    static void Instantiate(QQmlComponent* prefab, QQuickItem* parent, bool playerTurn, const PreDefiPtr& predefi,
                            const PlayerPtr& savedOpponent, const Action& closeAction, const Action& messengerAction,
                            const Action& gameAction);
    static void OnMatchRemoved(const PlayerPtr& opponent);

private:
    static void removeRow(const QString& opponentCode);

    static inline bool _initialized = false;
    // By opponent code.
    static inline QHash<QString, QPointer<QQuickItem>> _predefis;
};
