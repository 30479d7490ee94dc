/*
 * Checks that an Event copes with listeners that come, go, raise it again or destroy it while it
 * is being raised, and that removing one owner's listeners spares the others.
 */
#include "platform/time/event.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Event, ListenersMayComeAndGoDuringARaise) {
    Event<int> event;
    std::vector<std::string> calls;
    Lifetime ending;
    Subscription cancelled;

    event.once(Owner::app(), [&] {
        calls.emplace_back("first");
        cancelled.cancel();
        ending.endLifetime();
        event.add(Owner::app(), [&](int value) { calls.push_back("late " + std::to_string(value)); });
    });
    cancelled = event.add(Owner::app(), [&] { calls.emplace_back("cancelled"); });
    event.add(ending, [&] { calls.emplace_back("ended"); });
    event.add(Owner::app(), [&] { calls.emplace_back("last"); });

    event.raise(1);
    event.raise(2);
    // The first raise skips the two listeners ended during it and the one just added; the second
    // calls "last" and then "late 2", as "first" was registered for once.
    EXPECT_THAT(calls, ElementsAre("first", "last", "last", "late 2"));
}

TEST(Event, AListenerMayDestroyTheEventOrRaiseItAgain) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->once(Owner::app(), [&] {
        ++calls;
        // The once listener is already gone by now, so this inner raise does not call it again.
        event->raise();
        event.reset();
    });
    event->raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, RemovingAnOwnerLeavesTheOthers) {
    Event<> event;
    const Lifetime lifetime;
    auto object = std::make_unique<QObject>();
    event.add(lifetime, [] { FAIL(); });
    event.add(object.get(), [] {});

    event.remove(lifetime);
    event.raise();
    EXPECT_TRUE(event.hasListeners());
    object.reset();
    EXPECT_FALSE(event.hasListeners());
}
