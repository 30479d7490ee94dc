#pragma once

#include "platform/ui/scroll_view.h"
#include "screens/music/editorial/edito_rows.h"

// The widgets of a list of articles, and how it is built around the one that is open; see ArticleList.qml.
class EditoListBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollView, scrollView)
    SCENE_REF(QQuickItem, rowsParent)
    SCENE_REF(QQmlComponent, separatorPrefab)
    SCENE_REF(QQmlComponent, detailPrefab)
    SCENE_REF(QQmlComponent, teaserPrefab)

public:
    // One row for each record.
    template <class Record>
    QList<ArticleBehaviour*> build(const QList<Record>& records);
    void scrollToDetail();

private:
    Routine scrollOnceLaidOut();

    // The rows above the open article.
    QList<QQuickItem*> othersPrefabs;
};

// All the events.
class EditoEventsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EditoListBehaviour, list)

protected:
    void start() override;
};

// All the featured soundtracks.
class EditoOSTScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EditoListBehaviour, list)

protected:
    void start() override;
};

// The whole chart, with its store buttons.
class EditoTopLikeScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, topLikeTrackPrefab)
    SCENE_REF(QQuickItem, topLikeTrackParent)

protected:
    void start() override;
};
