/*
 * Drives routines, named calls, tweens and sequences through simulated time and checks when they
 * run, stop or report a failure. Each is tied to an owner, and the tests destroy, hide or pause
 * that owner or its work, then let the driver advance. Because the driver supplies the time, waits
 * of several seconds can be checked against computed positions and counts.
 */
#include "support/stage_test.h"

#include "platform/scene/objects.h"
#include "platform/time/clock.h"
#include "platform/time/sequence.h"

using Time = StageTest;

namespace {

// The counter is held by reference and must outlive the routine, while the shared pointer is
// copied into the routine's frame. Its use count therefore tells whether that frame has been
// destroyed.
Routine count(int& counter, float period, std::shared_ptr<int> held = {}) {
    for (;;) {
        co_await waitSeconds(period);
        counter += held ? *held : 1;
    }
}

Routine failLater() {
    co_await nextFrame();
    throw std::runtime_error("broken");
}

} // namespace

TEST_F(Time, ARoutineIsDroppedWithItsOwnerEvenInsideANestedWait) {
    auto* component = addComponent<Component>(create("Item {}"));
    auto held = std::make_shared<int>(1);
    int counter = 0;
    const auto outer = [](Routine inner) -> Routine { co_await inner; };
    component->startRoutine(outer(count(counter, 0.5F, held)));

    driver.wait(1);
    EXPECT_EQ(counter, 2);
    destroy(component->object());
    driver.wait(1);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(held.use_count(), 1) << "its locals are released";
}

TEST_F(Time, ARoutineOrATweenMayDestroyItsOwnOwner) {
    auto* first = addComponent<Component>(create("Item {}"));
    auto* second = addComponent<Component>(create("Item {}"));
    const auto selfDestruct = [](Component* self) -> Routine {
        co_await nextFrame();
        destroy(self->object());
        co_await nextFrame();
        ADD_FAILURE() << "resumed without its owner";
    };
    first->startRoutine(selfDestruct(first));
    Sequence(second)
        .append(Tween::fade(second->object(), 0, 0.1F))
        .appendCallback([&] { destroy(second->object()); })
        .append(Tween::fade(second->object(), 1, 0.1F))
        .onComplete([] { ADD_FAILURE() << "completed without its owner"; });
    driver.wait(1);
}

TEST_F(Time, AFailureReachesTheAwaitingRoutineOrElseTheLog) {
    expectsUncaught = true;
    bool caught = false;
    const auto catcher = [](bool& result) -> Routine {
        try {
            co_await failLater();
        } catch (const std::runtime_error&) {
            result = true;
        }
    };
    Routines::start(Owner::app(), catcher(caught));
    driver.step();
    EXPECT_TRUE(caught);
    EXPECT_FALSE(logged("broken"));

    Routines::start(Owner::app(), failLater());
    driver.step();
    EXPECT_TRUE(logged("broken"));
}

TEST_F(Time, NamedCallsOutliveDeactivationAndAreCancelledByName) {
    auto* component = addComponent<Component>(create("Item {}"));
    int repeats = 0;
    int routineTicks = 0;
    component->invokeRepeating("tick", 0.1F, 0.5F, [&] { ++repeats; });
    component->invoke("never", 1, [] { FAIL(); });
    component->invoke("never", 1.1F, [] { FAIL(); });
    component->startRoutine(count(routineTicks, 0.1F));

    component->object()->setVisible(false);
    component->cancelInvoke("never");
    driver.wait(1.2);
    // Runs at 0.1, 0.6 and 1.1 seconds. Both calls named "never" were due before 1.2 as well, so
    // one cancel has to cover both, and the routine stopped when its object was hidden.
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(routineTicks, 0);
    EXPECT_TRUE(component->isInvoking("tick"));
}

TEST_F(Time, ASequencePlacesLoopsAndPausesItsTweens) {
    QQuickItem* item = create("Item {}");
    const auto linear = [&](const char* name, double to, float seconds) {
        return Tween::property(item, name, to, seconds).ease(QEasingCurve::Linear);
    };
    int completions = 0;
    Sequence sequence(item);
    // In each loop x rises during the first second and falls during the next, y runs from 1 to 1.5
    // and z from 0.5 to 1.5. At 1.25 that gives 75, 25 and 7.5.
    sequence.append(linear("x", 100, 1)).append(linear("x", 0, 1)).join(linear("y", 50, 0.5F));
    sequence.insert(0.5F, linear("z", 10, 1)).loops(2).onComplete([&] { ++completions; });

    driver.wait(1.25);
    EXPECT_NEAR(item->x(), 75, 0.1);
    EXPECT_NEAR(item->y(), 25, 0.1);
    EXPECT_NEAR(item->z(), 7.5, 0.1);

    sequence.pause();
    // Longer than both loops together, so a sequence that ignored the pause would have completed.
    driver.wait(5);
    sequence.play();
    driver.wait(1.25);
    // At 2.5 seconds played, the second loop is half a second in and x is halfway up. Completion
    // comes once at 4 seconds, not once per loop.
    EXPECT_NEAR(item->x(), 50, 2);
    EXPECT_EQ(completions, 0);
    driver.wait(3);
    EXPECT_EQ(item->x(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Time, AtTimeScaleZeroOnlyFramesAndTheDateGoOn) {
    QQuickItem* item = create(R"(Item {
        NumberAnimation on x { from: 0; to: 600; duration: 10000 }
        Timer { interval: 2000; running: true; onTriggered: parent.z = 1 }
    })");
    int ticks = 0;
    Routines::start(item, count(ticks, 0.5F));
    // The handle is a temporary, yet the sequence plays on after it is gone.
    Sequence(item).append(Tween::property(item, "y", 600, 10).ease(QEasingCurve::Linear));
    driver.wait(1);
    const QPointF position = item->position();
    const QDateTime date = Clock::utcNow();
    EXPECT_NEAR(position.x(), 60, 2);
    EXPECT_NEAR(position.y(), 60, 0.1);

    Clock::setTimeScale(0);
    driver.wait(3);
    EXPECT_EQ(item->position(), position);
    // The QML timer has run for 1 of its 2 seconds, and the 3 seconds at scale zero do not count.
    // The last 1.1 seconds bring it to 2.1 and let it fire.
    EXPECT_EQ(item->z(), 0);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(date.msecsTo(Clock::utcNow()), 3000);

    Clock::setTimeScale(1);
    driver.wait(1.1);
    EXPECT_EQ(item->z(), 1);
}
