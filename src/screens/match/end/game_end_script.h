#pragma once

#include "screens/match/top_bar/match_header.h"

// The end of a duel, won or not: the outcome, both scores, the gold earned and a ticket for a best score.
class GameEndScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchHeader, header)
    SCENE_REF(QQuickItem, ticketContainer)
    SCENE_REF(Label, goldAmountText)
    SCENE_REF(Label, title)
    SCENE_REF(Animator, moveAnimator)
    SCENE_VALUE(QString, endSound, {})
    SCENE_VALUE(QString, drawSound, {})
    SCENE_VALUE(QString, rollSound, {})
    VIEW_PROPERTY(int, gain, setGain, 0)
    VIEW_PROPERTY(bool, draw, setDraw, false)

public:
    Q_INVOKABLE void Next();

protected:
    void start() override;

private:
    void recordBestScores(int score);
    Routine countGold(int from, int to, float seconds);
};
