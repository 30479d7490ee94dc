#pragma once

#include "screens/music/editorial/edito_rows.h"

// The front page of the editorial module: the first events, the first soundtracks and the head of the chart.
class EditoSummaryScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, separatorPrefab)
    SCENE_REF(QQmlComponent, articlePrefab)
    SCENE_REF(QQuickItem, eventParent)
    SCENE_REF(Button, viewAllEvents)
    SCENE_REF(QQuickItem, ostParent)
    SCENE_REF(Button, viewAllOSTs)
    SCENE_REF(QQuickItem, topLikePanel)
    SCENE_REF(QQmlComponent, trackPrefab)
    SCENE_REF(QQuickItem, topLikeParent)
    SCENE_REF(Button, seeAllTopLike)

public:
    static constexpr int TeaserLength = 65;
    static inline const QString Ellipsis = " (…)";

    // The article that a list opens in full; -1 for none.
    static inline int clickedArticle = -1;

    Q_INVOKABLE void Leave();

protected:
    void start() override;

private:
    template <class Record>
    QList<ArticleBehaviour*> addTeasers(const QList<Record>& records, int limit, QQuickItem* parent, Button* viewAll,
                                        const QString& scene);
    void addChart();
};
