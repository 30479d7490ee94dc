/*
 * Checks the order of component callbacks as items are shown, hidden, destroyed or replaced by a
 * scene load, and the error for a missing reference. A recording component appends a word per
 * callback to a shared list, the driver advances frames, and each test compares the words gathered
 * since the list was last taken.
 */
#include "support/stage_test.h"

#include "platform/scene/objects.h"
#include "platform/scene/scene_manager.h"
#include "support/paths.h"

using LifeCycle = StageTest;

namespace {

QStringList calls;

class Recorder : public Component {
    void awake() override { calls << "awake"; }
    void onEnable() override { calls << "enable"; }
    void start() override { calls << "start"; }
    void update() override { calls << "update"; }
    void onDisable() override { calls << "disable"; }
    void onDestroy() override { calls << "destroy"; }
    void onApplicationPause(bool paused) override { calls << (paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { calls << (focused ? "focus" : "blur"); }
};

// Empties the list as it reads it, so an expectation covers only what happened since the previous
// call.
QString takeCalls() {
    return std::exchange(calls, {}).join(' ');
}

} // namespace

TEST_F(LifeCycle, CallbacksFollowTheVisibilityOfAncestors) {
    // The component sits on the child, which is itself visible: the hidden parent alone holds back
    // enable and start.
    QQuickItem* parent = create("Item { visible: false; Item {} }");
    const QPointer component = addComponent<Recorder>(parent->childItems().first());
    driver.step();
    EXPECT_EQ(takeCalls(), "awake");
    EXPECT_EQ(findObjectOfType<Recorder>(), nullptr);

    parent->setVisible(true);
    driver.step();
    driver.suspend(1);
    EXPECT_EQ(takeCalls(), "enable start update blur pause resume focus");
    EXPECT_EQ(findObjectOfType<Recorder>(), component);

    // Both changes fall within one frame and still give a disable and an enable. Start is not
    // repeated, since it already ran when the component was first enabled.
    parent->setVisible(false);
    parent->setVisible(true);
    driver.step();
    EXPECT_EQ(takeCalls(), "disable enable update");

    destroy(parent);
    EXPECT_EQ(takeCalls(), "disable destroy");
    EXPECT_TRUE(component) << "deleted only at the end of the frame";
    driver.step();
    EXPECT_FALSE(component);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(LifeCycle, ALoadReplacesTheSceneOnTheNextFrameAndSparesKeptObjects) {
    for (const char* name : {"A", "B"})
        SceneManager::add(name, QUrl::fromLocalFile(sourcePath("tests/support/Blank.qml")));
    SceneManager::load("A");
    driver.step();
    Event<> event;
    // Raising the event after the load would fail the test if this listener outlived its
    // component.
    addComponent<Recorder>(SceneManager::activeScene())->listen(event, [] { FAIL(); });
    const QPointer kept = new QQuickItem(SceneManager::activeScene());
    keepAcrossScenes(kept);
    // Added after A became active, so only B is recorded. The list is then emptied to drop the
    // calls made while the recorder was set up.
    SceneManager::activeSceneChanged.add(Owner::app(), [](const QString& name) { calls << name; });
    takeCalls();

    SceneManager::load("B");
    // The load only takes effect with the next step, so the old scene is still the active one
    // here.
    EXPECT_EQ(driver.scene(), "A");
    driver.step();
    event.raise();
    EXPECT_EQ(takeCalls(), "disable destroy B");
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, AMissingReferenceFailsTheLoadWithFileAndLine) {
    EXPECT_THAT([&] { create("Item { SpotTween {} }"); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("test.qml:3.*image")));
}
