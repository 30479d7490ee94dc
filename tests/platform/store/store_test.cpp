/*
 * Checks what stored values and credentials look like to a later reader of the same file. A second
 * store object on the path stands for the next run, and the tests put a type change, a damaged
 * file, a killed writer and an unreachable keyring in between.
 */
#include "support/stage_test.h"

#include "platform/store/credential_store.h"
#include "support/paths.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>

using Store = FixtureBase;

TEST_F(Store, ValuesKeepTheirTypeAcrossRuns) {
    const QString file = folder.filePath("store");
    KeyValueStore first(file);
    first.setInt("volume", 1);
    // Replaces the integer under the same key, so reading it back as an integer gives the fallback
    // of -1.
    first.setFloat("volume", 1);
    first.setInt("count", 3);
    first.setString("name", "3");

    const KeyValueStore second(file);
    EXPECT_EQ(second.getFloat("volume"), 1);
    EXPECT_EQ(second.getInt("volume", -1), -1);
    EXPECT_EQ(second.getInt("count"), 3);
    EXPECT_EQ(second.getString("count", "none"), "none");
    EXPECT_EQ(second.getInt("name", -1), -1);
}

TEST_F(Store, ACorruptFileIsSetAside) {
    QFile file(folder.filePath("store"));
    file.open(QIODevice::WriteOnly);
    file.write("{\"half");
    file.close();

    KeyValueStore(file.fileName()).setInt("fresh", 1);
    EXPECT_EQ(KeyValueStore(file.fileName()).getInt("fresh"), 1);
    EXPECT_EQ(readFile(file.fileName() + ".corrupt"), "{\"half");
}

TEST_F(Store, SurvivesAKillInTheMiddleOfAWrite) {
    const QString file = folder.filePath("store");
    KeyValueStore store(file);
    // Written before the first fork and never again, so a write torn by a kill would show as its
    // loss.
    store.setString("ballast", QString(200'000, 'x'));
    for (int round = 1; round <= 12; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, and so never runs the rest of the test; only the kill
        // ends it.
        if (writer == 0)
            for (int i = 0;; ++i)
                store.setInt("counter", i);
        // Waits of 7 to 84 ms let the kill land at different points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(KeyValueStore(file).has("ballast"));
    }
}

TEST_F(Store, WithoutAKeyringCredentialsGoToAnOwnerOnlyFile) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const QString file = folder.filePath("credentials");
    CredentialStore(file, true).set("Pass_1", "digest");

    EXPECT_EQ(CredentialStore(file, true).get("Pass_1"), "digest");
    EXPECT_FALSE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther));
}
