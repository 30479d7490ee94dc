/*
 * Checks the interface parts on a booted game: pagers, swipes, prefab pools, tweens and the soft
 * keyboard. The tests build small QML scenes, fetch the component behind an item with
 * getComponent, and drive it by direct calls or through the driver's taps and drags. Pagers and
 * swipes report through static signals, which the tests collect in vectors.
 */
#include "support/game_test.h"

#include "core/ui/keyboard/keyboard_manager.h"
#include "core/ui/pagers/bubble_pagination.h"
#include "core/ui/pagers/pagination_system.h"
#include "core/ui/pagers/slide_event.h"
#include "core/ui/pools/indexed_prefab_pool.h"
#include "core/ui/pools/prefab_pool.h"
#include "core/ui/tweens/pulse_tween.h"
#include "core/ui/tweens/scale_tween.h"
#include "platform/device/device.h"
#include "platform/scene/objects.h"

using testing::ElementsAre;

namespace {

class Kit : public GameTest {
protected:
    Kit() { boot(); }
};

} // namespace

TEST_F(Kit, TheTextPagerStaysWithinItsPages) {
    auto* pager = getComponent<PaginationBehaviour>(create("Pager {}"));
    std::vector<int> pages;
    PaginationSystem::OnChangePage.add(Owner::app(), [&](int page) { pages.push_back(page); });

    // Five entries at five per page fit on one page, so no number is shown; a sixth makes it two
    // pages.
    PaginationSystem::Execute(pager, 5, 5);
    EXPECT_FALSE(driver->shows("pageNumber"));
    PaginationSystem::Execute(pager, 6, 5);
    EXPECT_FALSE(driver->shows("previousPanel"));
    driver->tap("nextPanel");
    EXPECT_EQ(driver->text("pageNumber"), "2/2");
    EXPECT_FALSE(driver->shows("nextPanel"));
    // Pages 0 and 3 lie outside 1 to 2 and go unreported. Page 2 is reported again although it is
    // already open, hence the second 2.
    for (const int page : {0, 3, 2})
        PaginationSystem::goToPage(page);
    EXPECT_THAT(pages, ElementsAre(2, 2));

    // A page size of 0 must not break the count: three entries give three pages.
    PaginationSystem::Execute(pager, 3, 0);
    EXPECT_EQ(driver->text("pageNumber"), "1/3");
}

TEST_F(Kit, BubblesReportOnlyRealOrForcedChanges) {
    auto* pager = getComponent<BubblePagination>(create("BubblePager {}"));
    std::vector<int> pages;
    BubblePagination::OnChangePage.add(Owner::app(), [&](int page) { pages.push_back(page); });
    // Eleven entries at five per page make three bubbles, so GoNext on the third has nowhere to
    // go. Repeating page 3 is reported only when forced.
    pager->Init(11, 5);
    driver->tap("Bubble 3");
    pager->GoNext();
    pager->GoToPage(3);
    pager->GoToPage(3, true);
    pager->GoPrevious();
    EXPECT_THAT(pages, ElementsAre(3, 3, 2));
}

TEST_F(Kit, ASidewaysDragIsASwipeAndAnUprightOneScrolls) {
    create(R"(DragArea {
        objectName: "area"; width: 540; height: 400
        SlideEvent {}
        ScrollArea { anchors.fill: parent; TapArea { objectName: "row"; width: 540; height: 900; onClicked: text = "x" } }
    })");
    std::vector<int> swipes;
    SlideEvent::OnSlideCompleted.add(Owner::app(), [&](float pixels) { swipes.push_back(qRound(pixels)); });
    // Both drags lean 30 the other way, so the larger direction has to decide. Neither may end as
    // a tap on the row, which would set its text to "x".
    driver->drag("area", {180, -30});
    EXPECT_EQ(canvasRect(driver->item("row")).top(), 0);
    driver->drag("area", {30, -180});
    EXPECT_LT(canvasRect(driver->item("row")).top(), -100);
    EXPECT_THAT(swipes, ElementsAre(120));
    EXPECT_EQ(driver->text("row"), "");
}

TEST_F(Kit, PoolsReuseTheirCopies) {
    QQuickItem* parent = create(R"(Item { property Component row: Item { objectName: "row" } })");
    auto* prefab = parent->property("row").value<QQmlComponent*>();

    PrefabPool pool(prefab, parent);
    QQuickItem* first = pool.Get();
    EXPECT_EQ(pool.Get()->objectName(), "row2");
    // Both copies go back to the pool and the next Get hands out the first one again, leaving one
    // in use and one spare.
    pool.RemoveAll();
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.toString(), "1/1");

    int created = 0;
    // The callback runs for new copies only. Asking for index 0 again returns the same item, made
    // visible, and indexes may have gaps.
    IndexedPrefabPool indexed(prefab, [&](QQuickItem*) { ++created; });
    indexed.Create(0, parent)->setVisible(false);
    indexed.Create(5, parent);
    EXPECT_TRUE(indexed.Create(0, parent)->isVisible());
    EXPECT_EQ(created, 2);
    EXPECT_EQ(indexed.Count(), 2);
}

TEST_F(Kit, InterruptedAnimationsLeaveTheirObjectAtRest) {
    QQuickItem* item = create("Rectangle { color: 'red'; ScaleTween {} PulseTween {} }");
    // Hiding the item cuts the opening short: its callback must not run, and the scale stays 0
    // even after the item is shown again.
    getComponent<ScaleTween>(item)->Open([] { FAIL(); });
    driver->wait(0.1);
    item->setVisible(false);
    item->setVisible(true);
    driver->wait(1);
    EXPECT_EQ(item->scale(), 0);

    auto* pulse = getComponent<PulseTween>(item);
    item->setScale(1);
    pulse->Init(true);
    pulse->Play();
    driver->wait(2.1);
    EXPECT_GT(item->scale(), 1);
    // Stopping in mid-pulse must still bring the scale and the colour back to where they were.
    pulse->Stop();
    driver->wait(3);
    EXPECT_EQ(item->scale(), 1);
    EXPECT_EQ(item->property("color"), QColor(Qt::red));
}

TEST_F(Kit, TheSoftKeyboardLiftsPanelsAndKeepsTheBackKey) {
    QQuickItem* panel = create("Item { id: panel; KeyboardManager { movables: [panel]; tweenPosY: 200 } }");
    Device::simulateSoftKeyboard(true);
    driver->wait(0.3);
    // While the keyboard is up, the back key must not reach the game, so no popup opens and the
    // panel stays lifted by its 200.
    driver->back();
    driver->step();
    EXPECT_NEAR(canvasRect(panel).top(), -200, 0.01);
    EXPECT_FALSE(driver->shows("popup"));

    Device::simulateSoftKeyboard(false);
    // The panel stays up for a moment after the keyboard closes: at 0.15 seconds it has not moved,
    // and 0.4 seconds later it is down and the back key opens the popup.
    driver->wait(0.15);
    EXPECT_NEAR(canvasRect(panel).top(), -200, 0.01);
    driver->wait(0.4);
    driver->back();
    driver->step();
    EXPECT_EQ(canvasRect(panel).top(), 0);
    EXPECT_TRUE(driver->shows("popup"));
}
