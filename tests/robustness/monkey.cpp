/*
 * Plays the game at random through the driver: play() draws one kind of move at a time, waits for
 * a random while and notes the scene reached. Most moves go to useAControl(), which favours
 * controls that were used less.
 */
#include "robustness/monkey.h"

#include "core/ui/popup/popup_manager.h"
#include "platform/scene/stage.h"
#include "platform/ui/input_field.h"
#include "support/screen_audit.h"

void Monkey::play(int moves) {
    for (int move = 0; move < moves; ++move) {
        const int choice = below(100);
        // Out of 100 draws, about 80 use a control, 8 tap anywhere, 7 drag by up to 250 units each
        // way, 2 go back and 3 suspend the game.
        if (choice < 80)
            useAControl();
        else if (choice < 88)
            _driver.tapAt(anywhere());
        else if (choice < 95)
            _driver.dragFrom(anywhere(), QPointF(below(500) - 250, below(500) - 250));
        else if (choice < 97)
            pressBack();
        else
            _driver.suspend(std::array{1, 60, 100'000}[below(3)]);
        // Sometimes no frame at all, as with a double tap.
        _driver.wait(std::array{0., 0.05, 0.3, 0.8, 0.8, 1.2, 2.5}[below(7)]);
        scenesVisited << _driver.scene();
    }
}

QPointF Monkey::anywhere() {
    return QPointF(below(int(Stage::CanvasWidth)), below(int(Stage::canvas()->height())));
}

void Monkey::useAControl() {
    _driver.render();
    QList<SeenItem> controls = reachableControls();
    controls.removeIf([](const SeenItem& control) { return !control.enabled; });
    if (controls.isEmpty())
        return _driver.tapAt(anywhere());

    const auto uses = [&](const SeenItem& control) { return _uses.value(_driver.scene() + control.name); };
    const auto draw = [&] { return controls[below(int(controls.size()))]; };
    // Takes the less used of two random draws. This leans towards untried controls without fixing
    // the order, so even a much used one can still come up.
    const SeenItem control = std::ranges::min({draw(), draw()}, {}, uses);
    ++_uses[_driver.scene() + control.name];
    if (auto* input = qobject_cast<InputField*>(control.item))
        input->setText(
            QStringList{"monkey@example.org", "popcorn", "", "<b>😀 שלום", "12", QString(300, 'W')}[below(6)]);
    else
        _driver.tap(control.item);
}

// It declines to quit, or the run would be over.
void Monkey::pressBack() {
    _driver.back();
    // The popup that answers the back key needs time to open before it can be closed.
    _driver.wait(0.75);
    if (PopupManager::isOpen)
        _driver.tap(PopupManager::instance->closeButton);
}
