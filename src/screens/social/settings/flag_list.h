#pragma once

#include "core/l10n/flag_manager.h"
#include "model/players/players_manager.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"

// The widgets of one row of a FlagList.
class FlagPanelBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button)
    SCENE_REF(Image, flag)
    VIEW_PROPERTY(QString, code, setCode, {})
};

// Countries or languages to choose one from; see FlagChoice.qml.
class FlagList : public Component, private RecyclingList::DataSource {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, view)
    SCENE_REF(QQmlComponent, flagPanelPrefab)
    SCENE_VALUE(double, rowHeight, 0)
    // The current choice and its flag.
    VIEW_PROPERTY(QString, code, setCode, {})
    VIEW_PROPERTY(Sprite, flag, setFlag, {})

public:
    // The player chose another one.
    Event<QString> OnChosen;

    void show(const QList<SData>& entries, const IFlagManager* manager, const QString& current);

private:
    int cellCount() const override { return int(_entries.size()); }
    double cellSize(int /*index*/) const override { return rowHeight; }
    QQmlComponent* cellTemplate() const override { return flagPanelPrefab; }
    void fillCell(QQuickItem* cell, int index) override;
    void mark(const QString& chosen);

    QList<SData> _entries;
    const IFlagManager* _manager = nullptr;
};
