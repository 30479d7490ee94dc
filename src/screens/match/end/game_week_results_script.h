#pragma once

#include "screens/match/top_bar/match_header.h"

// The duels that each player has won against the other in the ranking period; the winner's count goes up by one.
class GameWeekResultsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchHeader, header)
    SCENE_REF(Label, scoreLeftText)
    SCENE_REF(Label, scoreRightText)
    SCENE_REF(Label, titreWin)
    SCENE_VALUE(QString, raiseSound, {})
    // The next match is waiting already, so there is no rematch to offer.
    VIEW_PROPERTY(bool, previousResults, setPreviousResults, false)

public:
    Q_INVOKABLE void Next();

protected:
    void start() override;

private:
    Routine raiseScore(Label* label, int score);
};
