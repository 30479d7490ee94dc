#pragma once

#include "model/match/reponse.h"
#include "model/records.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/match/results/result_row_tween.h"
#include "screens/music/track/music_panel_behaviour.h"

// How one player did on one question: his avatar, framed right or wrong, and his time when he was right.
class Charactor : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, avatar)
    SCENE_REF(Label, score)
    VIEW_PROPERTY(bool, right, setRight, false)

public:
    void show(const PlayerPtr& player, const Reponse& answer, int rightAnswer);
};

// The parts of a row of the results.
class MusicResultsScoresPanelBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    // The opponent's, then mine. Each is hidden until it is shown.
    SCENE_LIST(Charactor, charactors)
    SCENE_REF(MusicPanelBehaviour, track)
    SCENE_REF(ResultRowTween, tween)
};
