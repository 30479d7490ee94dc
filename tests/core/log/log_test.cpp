/*
 * Checks what Log, Console and ClassLogger write: which entries pass, how placeholders are filled,
 * how long texts are cut and how secrets are masked. The fixture starts the log and turns debug on
 * before each test, and the tests compare the entries collected in log.
 */
#include "core/config/settings.h"
#include "core/log/class_logger.h"
#include "platform/device/console.h"
#include "support/stage_test.h"

using testing::ElementsAre;

class LogTest : public FixtureBase {
protected:
    LogTest() {
        Log::Init();
        Settings::setDebug(true);
    }
};

TEST_F(LogTest, FollowsTheDebugSwitchAndTheMutedTags) {
    Log::Info("chrono", "muted");
    // Arguments are chosen by number and inserted text is not expanded again: {1} becomes "{0}",
    // {0} becomes 12, and {2} stays because it has no argument.
    Log::Warn("Scenes", "{1} {0} {2}", 12, "{0}");
    Log::Error("{0}");
    Log::Exception(std::runtime_error("why"));
    Log::Info("Scenes", "");
    Settings::setDebug(false);
    Log::Error("Scenes", "off");
    // The muted tag, the empty text and the error written after the switch went off leave no
    // entry.
    EXPECT_THAT(log, ElementsAre("[Scenes]\n{0} 12 {2}", "{0}", "why"));
}

TEST_F(LogTest, CutsLongTextsIntoNumberedPieces) {
    const QString full(Log::STRING_LIMIT, 'x');
    Log::Info("T", full);
    // One character over the limit makes two pieces. The tag and the numbering do not count
    // towards it.
    Log::Info("T", full + 'y');
    EXPECT_TRUE(log == QStringList({"[T]\n" + full, "(1/2) [T]\n" + full, "(2/2) [T]\ny"}));
}

TEST_F(LogTest, MasksSecretsWhoeverWritesThem) {
    // An address with a secret loses its whole query, while a form body loses only the value.
    // Names must match in full, so "monkey" is not taken for "key", and an empty value stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"0":{"mdp":"a\"b","pseudo":"Jo"}})", R"({"0":{"mdp":"***","pseudo":"Jo"}})"},
        {R"({"token": 123, "token_push":"p"})", R"({"token": "***", "token_push":"***"})"},
        {R"({"googleTranslateKey" : "cut sho)", R"({"googleTranslateKey" : "***")"},
        {R"(GetString notiftoken: "abc")", R"(GetString notiftoken: "***")"},
        {R"({"0":{"email":"ada@example.org","dde":"0"}})", R"({"0":{"email":"***","dde":"0"}})"},
        {"Error on http://h/a.php?code=1&token=abc&pays=fr (404)", "Error on http://h/a.php (404)"},
        {"http://h/translate?key=abc&q=hi", "http://h/translate"},
        {"dde=1&token=abc&idt=2", "dde=1&token=***&idt=2"},
        {R"({"0":{"invite":"1","idapp":"5f0c"}})", R"({"0":{"invite":"1","idapp":"***"}})"},
        {"token=&idapp=5f0c&version=3", "token=&idapp=***&version=3"},
        {"http://h/a.png?uid=1&monkey=2", "http://h/a.png?uid=1&monkey=2"},
    };
    for (const auto& [line, expected] : cases) {
        log.clear();
        Console::error(line);
        Log::Info(line);
        EXPECT_THAT(log, ElementsAre(expected, expected));
    }
}

TEST_F(LogTest, MasksASecretThatStraddlesTwoPieces) {
    // Only the first four characters of the pair, up to "tok", fit into the first piece, so
    // masking has to come before cutting.
    Log::Info(QString(Log::STRING_LIMIT - 4, ' ') + R"("token":"hunter2")");
    EXPECT_EQ(log.size(), 2);
    EXPECT_FALSE(logged("hunter2"));
}

TEST_F(LogTest, AClassLoggerWritesUnderItsNameUnlessSwitchedOff) {
    ClassLogger logger;
    logger.log("one");
    // This switch silences errors too.
    logger.debug = false;
    logger.log("two", LogType::Error);
    EXPECT_THAT(log, ElementsAre("[ClassLogger]\none"));
}
