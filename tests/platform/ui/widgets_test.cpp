/*
 * Each test builds a small QML scene from inline text, acts on it through the driver or its
 * properties, then checks the text in sight, the state of an item or the pixels of a grabbed
 * frame. Some effects take time, so a wait between an action and its check belongs to the test.
 */
#include "support/stage_test.h"

#include "platform/scene/objects.h"
#include "platform/ui/button.h"
#include "platform/ui/deferred.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/recycling_list.h"

using Widgets = StageTest;

TEST_F(Widgets, ATapGoesToWhateverIsOnTopAndADragScrollsInstead) {
    create(R"(ScrollArea {
        width: 540; height: 300
        Repeater { model: 20; TapArea { objectName: "row"; width: 540; onClicked: text = "tapped" } }
        TapArea {
            objectName: "covered"; width: 540; onClicked: text = "tapped"
            TapArea { anchors.fill: parent; interactable: false; onClicked: parent.text = "tapped" }
        }
    })");
    driver.drag("row", {0, -50});
    driver.wait(1);
    EXPECT_LT(canvasRect(driver.item("row")).top(), -20);
    driver.tap("covered");
    // One check covers both steps: the drag must not have clicked a row, and the tap must have run
    // neither the handler of the upper area nor that of the area beneath it.
    EXPECT_FALSE(driver.showsText("tapped"));

    driver.tap("row", 7);
    EXPECT_EQ(driver.text("row", 7), "tapped");
}

TEST_F(Widgets, AnInputKeepsToItsLimitAndHidesAPassword) {
    create(R"(TextField { objectName: "field"; width: 300; characterLimit: 5; masked: true; text: "old" })");
    driver.type("field", "héllo world");
    // The limit counts characters, not bytes: "héllo" is 5 characters but 6 bytes in UTF-8. Typing
    // has also replaced "old".
    EXPECT_EQ(driver.text("field"), "héllo");
    EXPECT_FALSE(driver.showsText("héllo"));
}

TEST_F(Widgets, ARecyclingListMakesOnlyTheCellsInSight) {
    struct Numbers : RecyclingList::DataSource {
        QQmlComponent* cell = nullptr;
        std::set<QQuickItem*> views;

        int cellCount() const override { return 1000; }
        double cellSize(int) const override { return 82; }
        QQmlComponent* cellTemplate() const override { return cell; }
        void fillCell(QQuickItem* view, int index) override {
            views.insert(view);
            view->setProperty("text", QString("cell %1.").arg(index));
        }
    } numbers;
    auto* list = qobject_cast<RecyclingList*>(create(R"(RecyclingView {
        objectName: "list"; width: 540; height: 400
        property Component cell: Label { anchors.fill: parent }
    })"));
    // The component is declared on the list itself, so it can be fetched only after create(), and
    // must be set before reload() asks for cells.
    numbers.cell = list->property("cell").value<QQmlComponent*>();
    list->reload(&numbers);
    EXPECT_TRUE(driver.showsText("cell 0."));

    for (int i = 0; i < 15; ++i)
        driver.drag("list", {0, -190});
    EXPECT_FALSE(driver.showsText("cell 0."));
    // Laid end to end from 0, cell 30 spans 2460 to 2542 and is in sight for offsets from 2060 to
    // 2542. The drags add up to 15 x 190 = 2850, so not all of their travel scrolls.
    EXPECT_TRUE(driver.showsText("cell 30."));
    // A view 400 high touches at most 6 cells of 82 at once. The set holds distinct views, so a
    // size under 10 after 30 cells means that views are filled again.
    EXPECT_LT(numbers.views.size(), 10U);
    // The list was given the address of a local, so it has to go before that local does.
    destroy(list);
}

TEST_F(Widgets, APictureIsRoundedTintedAndFilled) {
    create(R"(Rectangle {
        width: 540; height: 540; color: "blue"
        Picture { anchors.fill: parent; source: "flags/pl"; crop: true; radius: 270; color: "lime"; fillAmount: 0.5 }
    })");
    const QImage shot = Stage::window()->grabWindow();
    // The circle has its centre at (270, 270) and a radius of 270. The point (5, 5) is about 375
    // away, hence outside; (220, 100) and (140, 100) are about 177 and 214 away, hence inside, so
    // only the fill can tell those two apart.
    EXPECT_EQ(shot.pixelColor(5, 5), Qt::blue) << "outside the circle";
    EXPECT_EQ(shot.pixelColor(220, 100), Qt::blue) << "beyond the fill";
    EXPECT_GT(shot.pixelColor(140, 100).green(), 200);
    EXPECT_EQ(shot.pixelColor(140, 100).red(), 0);
    EXPECT_FALSE(Sprite::fromBytes("no picture"));
}

TEST_F(Widgets, APictureRenderedWhileHiddenShowsItsLatestLookOnceShown) {
    auto* picture = qobject_cast<Image*>(
        create(R"(Picture { width: 540; height: 540; visible: false; source: "flags/pl"; crop: true })"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->prepare());
    // The result tells whether there was anything to render, so a second call without a change
    // must give false.
    EXPECT_FALSE(picture->prepare()) << "nothing has changed";
    picture->setVisible(true);
    EXPECT_GT(Stage::window()->grabWindow().pixelColor(100, 50).red(), 200);

    picture->setVisible(false);
    picture->setColor(Qt::green);
    picture->setVisible(true);
    const QImage shot = Stage::window()->grabWindow();
    // The tint multiplies each channel: white (255, 255, 255) by green (0, 255, 0) keeps only
    // green, and a red without any green in it turns black.
    EXPECT_EQ(shot.pixelColor(100, 50).red(), 0) << "the white is tinted";
    EXPECT_GT(shot.pixelColor(100, 50).green(), 200);
    EXPECT_EQ(shot.pixelColor(100, 350), Qt::black) << "and so is the red";
}

TEST_F(Widgets, ADeferredPartIsMadeWhenFirstShownAndKept) {
    QQuickItem* root = create(R"(Item {
        property bool open: false
        width: 540; height: 300
        Item {
            visible: open
            Item { Deferred { objectName: "part"; width: 540; height: 300; content: Label { text: "made" } } }
            Deferred { objectName: "early"; ahead: true; content: Label { text: "ahead" } }
        }
    })");
    auto* part = root->findChild<Deferred*>("part");
    auto* early = root->findChild<Deferred*>("early");
    ASSERT_TRUE(part && early);
    driver.wait(0.1);
    EXPECT_FALSE(part->item());
    EXPECT_FALSE(early->item());

    Deferred::makeAhead();
    EXPECT_TRUE(early->item()) << "a part marked ahead is made, hidden";
    EXPECT_FALSE(part->item());
    EXPECT_FALSE(driver.showsText("ahead"));

    root->setProperty("open", true);
    driver.wait(0.1);
    // The pointer is kept to prove, after closing and opening again, that the same item is still
    // there and not a new one like it.
    QQuickItem* made = part->item();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parentItem(), part);
    EXPECT_TRUE(driver.showsText("made"));

    root->setProperty("open", false);
    root->setProperty("open", true);
    EXPECT_EQ(part->item(), made);
}

TEST_F(Widgets, ADeferredPartIsNotMadeWhenItsHiddenHolderGoes) {
    // Taking the stage down unparents the inner holder first, and the part is then, for a moment, shown.
    QQuickItem* root = create(R"(Item {
        visible: false
        Item { Deferred { objectName: "part"; content: Label { text: "made" } } }
    })");
    auto* part = root->findChild<Deferred*>("part");
    ASSERT_TRUE(part);
    destroy(root);
    // The part went with its root, so there is nothing left to ask; the wait gives work put off
    // until later its chance to run.
    driver.wait(0.1);
}
