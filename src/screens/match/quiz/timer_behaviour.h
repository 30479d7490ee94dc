#pragma once

#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "screens/match/quiz/time_progress_tween.h"

// One question's cell in the row of timers: its number, then its time bar, then how it went.
class TimerBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TimeProgressTween, progressTween)
    SCENE_REF(Label, text)
    SCENE_REF(Animator, animator)
    // The width of the cell while its question is the current one.
    VIEW_PROPERTY(double, bigWidth, setBigWidth, 150)
    // Transparent until the question is answered.
    VIEW_PROPERTY(QColor, color, setColor, Qt::transparent)

public:
    void SetText(const QString& caption) {
        text->setText(caption);
        text->setVisible(!caption.isEmpty());
    }
    void SetColor(const QColor& mark) { setColor(mark); }
    void DoScaleAnimation(bool on) { animator->setBool("big", on); }
    // With `reprise`, only as far as the seconds already used; otherwise the whole cell.
    void Fill(float time, bool reprise) {
        progressTween->setProgress(reprise ? std::clamp(time * WidthPerSecond / bigWidth(), 0.0, 1.0) : 1);
    }

private:
    static constexpr double WidthPerSecond = 5;
};
