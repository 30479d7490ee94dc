/*
 * Sends command lines to a second game through OtherGame, first ones that must fail and then a
 * longer run, to show that a failure leaves the program answering.
 */
#include "support/other_game.h"
#include "support/stage_test.h"

using DriveProgram = FixtureBase;

TEST_F(DriveProgram, AnswersEveryLineAndGoesOnAfterAFailure) {
    OtherGame game("http://127.0.0.1:1", options.dataDir);
    // An empty line has an empty word 0, so it fails as an unknown command just like "dance".
    for (const char* line : {"dance", "", "wait soon", "tap nothing", "until never 0.1"})
        EXPECT_EQ(game.send(line).at("ok"), false) << line;

    game.run({"until popup", "wait 1", "tap firstButton", "wait 1", "until GuestLogin", "suspend 5", "tap-at 1 1",
              "drag GuestLogin 0 -200", "back", "wait 1", "shot " + folder.filePath("a shot.png")});
    EXPECT_EQ(game.texts("secondButton"), QStringList{"NO"});
    EXPECT_EQ(game.send("see").at("scene"), "LoadingLogin");
    EXPECT_EQ(game.send("opened").at("urls"), Json::array());
    EXPECT_EQ(QImage(folder.filePath("a shot.png")).size(), QSize(360, 640));
}
