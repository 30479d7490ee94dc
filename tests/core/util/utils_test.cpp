/*
 * Checks the text, number, address and validation helpers against exact results, mostly at the
 * edges of what they accept. The plain tests call static functions directly. The TimedUtils tests
 * need a stage, because score counts and delayed actions advance only as the driver runs frames.
 */
#include "core/config/env.h"
#include "core/util/engine_extensions.h"
#include "core/util/text_extensions.h"
#include "core/util/utils.h"
#include "core/util/validation_extensions.h"
#include "core/util/version_extensions.h"
#include "platform/scene/objects.h"
#include "platform/time/clock.h"
#include "platform/ui/label.h"
#include "support/stage_test.h"

TEST(Utils, DigestsAndAddressesAreThoseTheServerExpects) {
    EXPECT_EQ(Utils::EncodeSHA1("é"), "bf15be717ac1b080b4f1c456692825891ff5073d");
    // Parameters keep the order given, so z stays before a. A space becomes + here but %20 in
    // EscapeUrl(), and é is written as its two UTF-8 bytes.
    EXPECT_EQ(Utils::BuildUrl("u", {{"z", "a b+é"}, {"a", "&"}}), "u?z=a+b%2B%C3%A9&a=%26");
    EXPECT_EQ(Utils::EscapeUrl("a b+"), "a%20b%2B");

    // The uid follows the date, so the date is fixed first to make it predictable. It joins with ?
    // or &, and an address that already has a uid stays as it is.
    Clock::detachDate(QDateTime({2000, 1, 1}, {0, 0}));
    EXPECT_EQ(Utils::SetUniqueUrl("u"), "u?uid=630822816000000000");
    EXPECT_EQ(Utils::SetUniqueUrl("u?a=1"), "u?a=1&uid=630822816000000000");
    EXPECT_EQ(Utils::SetUniqueUrl("u?uid=1"), "u?uid=1");
}

TEST(Utils, ConvertsListsEnumerationsAndTimes) {
    // Values come in the order they are written; sorting by key would give 2, 1.
    EXPECT_THAT(Utils::GetListFromObject(Json::parse(R"({"b": 1, "a": 2})")), testing::ElementsAre(1, 2));
    EXPECT_TRUE(Utils::GetListFromObject(nullptr).empty());
    EXPECT_THROW(Utils::GetListFromObject("text"), std::invalid_argument);

    // Names match in any letter case and digits are read as the enumerator's value, but a number
    // without an enumerator throws.
    EXPECT_EQ(Utils::ParseEnum<Env>("dEV"), Env::Dev);
    EXPECT_EQ(Utils::ParseEnum<Env>("1"), Env::Test);
    EXPECT_THROW(Utils::ParseEnum<Env>("3"), std::invalid_argument);

    // Results are rounded and not cut: 1234.6 gives 1235, while the tie 2.5 goes to the even 2.
    // What exceeds an int stops at its maximum.
    EXPECT_EQ(Utils::TimeToInt(2.5F, 1), 2);
    EXPECT_EQ(Utils::TimeToInt(1.2346F, 1000), 1235);
    EXPECT_EQ(Utils::TimeToInt(1e30F, 1), std::numeric_limits<int>::max());
}

TEST(TextExtensions, ReshapesTexts) {
    using Text = TextExtensions;
    // Replacement is a single pass: the {b} that comes in for {a} is not replaced again, and
    // braces without a name stay.
    EXPECT_EQ(Text::ReplaceText("{a} {b} { }", {{"a", "{b}"}, {"b", "2"}}), "{b} 2 { }");
    EXPECT_THROW(Text::ReplaceText("{a}", {}), std::invalid_argument);
    EXPECT_EQ(Text::FirstLetterToUpper("éCole"), "ÉCole");
    EXPECT_EQ(Text::RemoveDiacritics("Noël à Curaçao"), "Noel a Curacao");
    // With a suffix, seven characters stay whole at 8 but are cut back to a word's end at 7. A
    // text without a usable space, such as " abcdef", is cut inside the word and trimmed.
    EXPECT_EQ(Text::TruncateAtWord("one two", 8, "…"), "one two");
    EXPECT_EQ(Text::TruncateAtWord("one two", 7, "…"), "one…");
    EXPECT_EQ(Text::TruncateAtWord("one two three", 7), "one two");
    EXPECT_EQ(Text::TruncateAtWord(" abcdef", 4), "abc");
    EXPECT_TRUE(Text::IsValidUrl("HTTPS://host/a"));
    for (const char* url : {"host/a", "file:///etc", "http:", ""})
        EXPECT_FALSE(Text::IsValidUrl(url)) << url;
}

TEST(ValidationExtensions, ChecksAccountFields) {
    using Check = ValidationExtensions;
    EXPECT_TRUE(Check::IsValidEmail("Jo.O'Neil+%1@my-host.example"));
    for (const char* email : {"a..b@host.fr", "a@-host.fr", "a@host", " a@host.fr", "a@host.fr x", "é@host.fr"})
        EXPECT_FALSE(Check::IsValidEmail(email)) << email;
    // The lengths sit on both sides of each limit: 5 to 20 for a password, 1 to 20 for a pseudo.
    for (const int length : {0, 1, 4, 5, 20, 21}) {
        EXPECT_EQ(Check::IsValidPassword(QString(length, 'x')), length == 5 || length == 20);
        EXPECT_EQ(Check::IsValidPseudo(QString(length, 'x')), length != 0 && length != 21);
    }
}

TEST(VersionExtensions, ReadsAndWritesVersions) {
    using Version = VersionExtensions;
    // The fourth part is written only on request, and is not made up when the text had none.
    EXPECT_EQ(Version::GetVersionString(*Version::Parse("1.17.3.9")), "1.17.3");
    EXPECT_EQ(Version::GetVersionString(*Version::Parse("1.17.3.0"), true), "1.17.3.0");
    EXPECT_EQ(Version::GetVersionString(*Version::Parse("1.17.3"), true), "1.17.3");
    for (const char* text : {"", "1", "1.2.3.4.5", "1.-2", "1.2b", "1..2"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

using TimedUtils = StageTest;

TEST_F(TimedUtils, AScoreCountsUpToItsTarget) {
    Label label;
    Routines::start(&label, Utils::IncrementScore(10, 110, 1, &label));
    EXPECT_EQ(label.text(), "10");
    driver.wait(0.5);
    // Halfway from 10 to 110 is 60. One frame is worth 100/60, about 1.7, so 3 leaves room for a
    // frame either way.
    EXPECT_NEAR(label.text().toInt(), 60, 3);
    driver.wait(0.6);
    EXPECT_EQ(label.text(), "110");
    // A negative target shows 0 at once, before any frame has run.
    Routines::start(&label, Utils::IncrementScore(10, -5, 1, &label));
    EXPECT_EQ(label.text(), "0");

    // Once its time is over to the frame, a count shows its target, and not one less that the next frame would mend.
    for (const float seconds : {1.F, 0.4F}) {
        Routines::start(&label, Utils::IncrementScore(2990, 5721, seconds, &label));
        driver.wait(seconds);
        EXPECT_EQ(label.text(), "5721") << seconds;
    }
}

TEST_F(TimedUtils, ADelayedActionEndsWithItsComponent) {
    QQuickItem* object = create("Item {}");
    auto* component = addComponent<Component>(object);
    int calls = 0;
    for (const float delay : {1.F, 2.F})
        EngineExtensions::DelayAction(
            component, [&] { ++calls; }, delay);
    driver.wait(1.5);
    // Hiding the item at 1.5 s ends the action due at 2 s, and showing it again does not bring it
    // back; the one due at 1 s has already run.
    object->setVisible(false);
    object->setVisible(true);
    driver.wait(1);
    EXPECT_EQ(calls, 1);
}
