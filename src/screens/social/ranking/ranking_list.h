#pragma once

#include "model/records.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"

// The rows of a ranking, of which only those in sight exist.
class RankingList : public Component, private RecyclingList::DataSource {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, scrollViewPanelJoueur)
    SCENE_REF(QQmlComponent, playerPanelPrefab)
    // Without the spacing.
    SCENE_VALUE(double, playerPanelHeight, 1)
    SCENE_VALUE(QColor, playColor, {})
    SCENE_VALUE(QColor, alreadyChallengedColor, {})

public:
    Event<PlayerPtr> OnRowTapped;

    // Shows the first page of the players, from its top or scrolled to my own row.
    void show(const PlayerList& players, bool atMyRow);

protected:
    void onEnable() override;

private:
    int cellCount() const override { return int(_players.size()); }
    double cellSize(int /*index*/) const override { return playerPanelHeight; }
    QQmlComponent* cellTemplate() const override { return playerPanelPrefab; }
    void fillCell(QQuickItem* view, int index) override;
    void scrollToMyRow();

    PlayerList _players;
    QHash<const Player*, QPointer<Image>> _avatars;
};
