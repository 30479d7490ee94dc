#pragma once

#include "platform/scene/component.h"
#include "platform/ui/label.h"

#include <QDateTime>

// Counts down to the end of the ranking period and, in the lobby, logs in again once it has passed.
class PeriodScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, days)
    SCENE_REF(Label, hours)
    SCENE_REF(Label, minutes)
    SCENE_REF(Label, seconds)

protected:
    void onEnable() override { init(); }
    void onDisable() override { cancelInvoke(); }

private:
    void init();
    void Countdown();
    void Display(std::chrono::seconds remaining);
    void DoConnexion();
    void OnPlayerLogin(int code);

    QDateTime endPeriodDate;
    // The one login of this visit has been sent.
    bool endPeriod = false;
    Subscription _login;
    int _completions = 0;
};
