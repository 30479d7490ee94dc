#pragma once

#include "model/experience/symbol_row.h"
#include "model/records.h"
#include "platform/scene/component.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// One player's block at the top of a match screen: name, avatar, flag, experience and score.
class TopBarPanelBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, name)
    SCENE_REF(Image, avatar)
    SCENE_REF(Image, countryFlag)
    SCENE_REF(Label, score)
    SCENE_REF(SymbolRow, experiencePanel)
    SCENE_OPTIONAL_REF(Animator, experienceAnimator)

public:
    // The score of a player who has not played yet.
    static constexpr int Waiting = -1;

    // With `previousMatch`, his experience is the one he had at the time.
    void Init(const PlayerPtr& player, bool previousMatch = false);
    void SetExperience(int xp);
    void SetScore(int value);
    // Counts up in the label, by default for Settings::scoreIncrementTime.
    void IncrementScore(int points, std::optional<float> seconds = {});
    void DoExperienceAnimation(bool on);

private:
    void refreshAvatar(const PlayerPtr& player);

    PlayerPtr _player;
    int _scoreValue = 0;
    RoutineHandle _countUp;
};
