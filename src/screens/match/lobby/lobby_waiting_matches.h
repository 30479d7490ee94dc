/*
 * Keeps the filtered challenges with the page size and the current page, so that turning a page
 * needs no new request: init refreshes the copy and showPage cuts its rows from it.
 */
#pragma once

#include "core/log/class_logger.h"
#include "core/ui/pagers/pagination_system.h"
#include "platform/ui/scroll_view.h"
#include "screens/match/rows/match_panel_behaviour.h"

#include <QQmlComponent>

// Pages through all the challenges that await an opponent's move.
class LobbyWaitingMatches : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, title)
    SCENE_REF(QQmlComponent, panelPrefab)
    SCENE_REF(QQuickItem, parentTransform)
    SCENE_REF(ScrollView, scrollbar)
    SCENE_REF(PaginationBehaviour, paginationBehaviour)
    SCENE_REF(MatchPanelSkinBehaviour, skin)
    VIEW_PROPERTY(bool, empty, setEmpty, false)

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void init();
    void showPage(int page);

    QList<PreDefiPtr> _matches;
    int _maxPerPage = 1;
    // Counts from 1 and survives a refresh, which lets init return to the page being read.
    int _nupage = 1;
};
