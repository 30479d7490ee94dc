#pragma once

#include "core/log/class_logger.h"
#include "core/ui/pagers/pagination_system.h"
#include "screens/match/rows/opponent_panel_system.h"

// The players whose tastes are closest to mine.
class AffinityChoiceScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, playerPrefab)
    SCENE_REF(QQuickItem, playerParentTransform)
    SCENE_REF(PaginationBehaviour, paginationBehaviour)
    SCENE_REF(OpponentPanelSkinBehaviour, skin)

public:
    static constexpr int ELEMENTS_PER_PAGE = 5;
    // The page shown, and shown again on return.
    static inline int currentPage = 1;

    Q_INVOKABLE void Back();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override { OpponentPanelSystem::Reset(); }

private:
    void showPage(int page);
    void choose(const PlayerPtr& player);

    PlayerList _players;
};
