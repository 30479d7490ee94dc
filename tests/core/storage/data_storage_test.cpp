/*
 * Checks how DataStorage names and places its values: account values are filed under the local
 * player's code, and credentials go to a store apart from the plain one. Each test boots first,
 * because the local player is reached through GameManager.
 */
#include "core/app/game_manager.h"
#include "core/storage/data_storage.h"
#include "model/players/players_manager.h"
#include "platform/store/stores.h"
#include "support/game_test.h"

using DataStorageTest = GameTest;

TEST_F(DataStorageTest, KeepsAccountValuesApartUntilAPlayerCodeIsKnown) {
    boot();
    // The third argument ties the value to the account. Without a code the key is "BestScore_",
    // which a plain DeleteKey leaves alone.
    DataStorage::SetInt("BestScore", 10, true);
    DataStorage::DeleteKey("BestScore");
    EXPECT_TRUE(DataStorage::HasKey("BestScore"));
    EXPECT_EQ(DataStorage::GetInt("BestScore_"), 10);

    GameManager::playersManager->moi->Code = "42";
    // The 10 saved before the code was known does not carry over to player 42.
    EXPECT_EQ(DataStorage::GetInt("BestScore", -1, true), -1);
    DataStorage::SetInt("BestScore", 20, true);
    EXPECT_EQ(DataStorage::GetInt("BestScore"), 20);
}

TEST_F(DataStorageTest, CredentialsMoveToTheProtectedStoreAndStayOutOfTheLog) {
    options.debug = true;
    boot();
    // A digest left in the plain store can still be read, and the next write removes it from
    // there.
    Stores::plain().setString("Pass_42", "old-digest");
    EXPECT_EQ(DataStorage::GetString("Pass_42"), "old-digest");

    DataStorage::SetString("Pass_42", "new-digest");
    DataStorage::SetString("notiftoken", "push-digest");
    DataStorage::SetString("Pseudo_42", "Jo");
    EXPECT_FALSE(Stores::plain().has("Pass_42"));
    EXPECT_TRUE(DataStorage::HasKey("Pass_42"));
    EXPECT_EQ(DataStorage::GetString("Pass_42"), "new-digest");
    EXPECT_TRUE(logged("SetString Pseudo_42: \"Jo\""));
    // Every credential above ends in "-digest", so one search covers them all.
    EXPECT_FALSE(logged("-digest"));

    DataStorage::DeleteAll();
    EXPECT_FALSE(DataStorage::HasKey("Pass_42") || DataStorage::HasKey("Pseudo_42"));
}
