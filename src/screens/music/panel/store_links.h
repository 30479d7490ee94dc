#pragma once

#include "model/catalogue/movie_link.h"
#include "platform/scene/component.h"

// The buttons of a track panel that lead to the track and to its film on stores and services; see StoreLinks.qml.
class StoreLinksBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, mainPanel)
    SCENE_REF(QQuickItem, audioPanel)
    SCENE_REF(QQuickItem, videoPanel)
    SCENE_REF(QQuickItem, audioButtonsParent)
    SCENE_REF(QQuickItem, videoButtonsParent)
    // A Button.
    SCENE_REF(QQmlComponent, linkPrefab)

public:
    void show(const MovieLinks& links, const QString& movieId, const QString& musicId);
};

// Feeds the buttons from the library's track panel.
class StoreLinksScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(StoreLinksBehaviour, buttons)

protected:
    void onEnable() override;
};

// Feeds the buttons from a match's track sheet.
class GameStoreLinksScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(StoreLinksBehaviour, buttons)

protected:
    void onEnable() override;
};
