/*
 * Drives the social side of the game over HTTP: messages and blocking, affinity between players,
 * friends, liked tracks, and the load of a long conversation. The tests send numbered posts as
 * ann, bob and clients of their own, and compare the answers as a client receives them, with many
 * numbers written as strings. Two of them stop the server, change its SQLite file directly and
 * start it again, to set up an older schema or 1,500 messages. What one post changes is often seen
 * through another, so the order of posts within a test matters.
 */
#include "tests/server/client.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

namespace {

using Social = ServerTest;

// Gives the error code of the post: 0 when the message went through, and below 11 for a text that
// is too long or empty, 34 for a block, 41 for a partner who takes no messages.
int say(Client& me, const std::string& to, const std::string& text) {
    return me.errorOf(60, {{"code_adv", to}, {"msg", text}});
}

// With refresh "0" the whole conversation comes, and with "1" what the partner wrote since the
// last reading.
Json messages(Client& me, const std::string& partner, const char* refresh) {
    return me.ask(58, {{"code_adv", partner}, {"maj", refresh}})["tab_msg"];
}

Json state(Client& me, const Client& other) {
    return me.ask(55, {{"lst_code", other.code}})["tab_joueurs"][0]["msg"];
}

TEST_F(Social, ARefreshBringsOnlyThePartnersNewMessages) {
    say(ann, bob.code, "1 + 1 & é");
    EXPECT_EQ(bob.ask(15)["msg_non_lus"], "1");
    EXPECT_EQ(bob.ask(56)["tab_joueurs"][0]["nb"], "1");
    EXPECT_EQ(messages(bob, ann.code, "0")[0]["msg"], "1 + 1 & é");
    say(bob, ann.code, "two");
    say(ann, bob.code, "three");
    // Bob's own "two" is left out, and so is ann's first message, which he read with the whole
    // conversation above.
    EXPECT_EQ(column(messages(bob, ann.code, "1"), "msg"), Json::array({"three"}));
    EXPECT_EQ(messages(bob, ann.code, "1"), Json::array());

    // Empties the conversation for bob alone: ann still sees the three messages, hers, his and
    // hers again.
    bob.ask(57, {{"code_adv", ann.code}});
    EXPECT_EQ(messages(bob, ann.code, "0"), Json::array());
    EXPECT_EQ(column(messages(ann, bob.code, "0"), "exp"), Json({"moi", "adv", "moi"}));

    Client eve{server};
    eve.logIn({{"invite", "1"}});
    // Ann has messages with bob by now, but a conversation holds what its two players wrote to
    // each other, so eve finds nothing.
    EXPECT_EQ(messages(eve, ann.code, "0"), Json::array());
    EXPECT_EQ(say(eve, ann.code, std::string(141, 'x')), 11);
}

TEST_F(Social, AMessageLosesNulAndTheOverridesThatWouldTurnWhatFollowsIt) {
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal; without it the first text would end at its
    // NUL, as "a". The last pair uses isolates, which close at their own end mark, and comes
    // through unchanged.
    const std::pair<std::string, std::string> sent[] = {
        {"a\0b"s, "ab"},
        {"\u202Eevil\u202C ok", "evil ok"},
        {"\u202A\u202B\u202Dx", "x"},
        {"שלום \u2067עולם\u2069 ✓", "שלום \u2067עולם\u2069 ✓"},
    };
    for (const auto& [text, shown] : sent) {
        EXPECT_EQ(say(ann, bob.code, text), 0) << text;
        // Reading with "1" in each round marks the message as read, so the next round finds its
        // own message at index 0.
        EXPECT_EQ(messages(bob, ann.code, "1").at(0)["msg"], shown) << text;
    }
    // The text is measured after the removals: two characters are sent, none is left, and the code
    // is the one for a text that is too long.
    EXPECT_EQ(say(ann, bob.code, "\0\u202E"s), 11) << "nothing left";
}

TEST_F(Social, BlockingAndSwitchingOffStopMessages) {
    bob.ask(61, {{"code_adv", ann.code}, {"block", "2"}});
    EXPECT_EQ(say(ann, bob.code, "hello"), 34);
    // A block refuses challenges as well, with the same code as messages.
    EXPECT_EQ(ann.errorOf(8, {{"id_playlist", "classics"}, {"code_adv", bob.code}}), 34);
    EXPECT_EQ(state(ann, bob), "-999");
    EXPECT_EQ(state(bob, ann), "-998");
    // "-1" lifts the block, so the 41 below comes from the messages that bob switches off, not
    // from what is left of the block.
    bob.ask(61, {{"code_adv", ann.code}, {"block", "-1"}});
    EXPECT_EQ(say(ann, bob.code, "hello"), 0);
    bob.ask(18, {{"msg", "0"}});
    EXPECT_EQ(say(ann, bob.code, "hello"), 41);
    EXPECT_EQ(state(ann, bob), "-997");
}

// A guest reads no messages, so he is shown without a messenger in every list, and nothing is kept for him.
TEST_F(Social, AGuestHasNoMessengerUntilHeSignsUp) {
    Client gus{server};
    gus.logIn({{"invite", "1"}});
    // Asks by another post than state() does, so that both ways of showing a player are compared.
    const auto listed = [&] { return ann.ask(38, {{"code_joueur", gus.code}})["msg"]; };
    EXPECT_EQ(listed(), "-996") << "in the affinity with him";
    EXPECT_EQ(state(ann, gus), "-996");
    EXPECT_EQ(say(ann, gus.code, "hello"), 41);

    // The same client signs up, and ann goes on using gus.code for him. Her refused "hello" must
    // not turn up now.
    gus.logIn(credentials("gus", "inscrip"));
    EXPECT_EQ(messages(gus, ann.code, "0"), Json::array()) << "nothing was kept for the guest";
    EXPECT_EQ(listed(), "0");
    EXPECT_EQ(say(ann, gus.code, "hello"), 0);
}

TEST_F(Social, AHousePlayerSpeaksHisPartnersLanguageWithSomethingThatCanBeTranslated) {
    // Diva speaks French among the house, but each partner in his own language, and is tagged in it.
    for (const auto& [language, reply, name] : {std::tuple{"en", "Hello! Ready for a match?", "Diva (house)"},
                                                {"fr", "Je n’oublie jamais un air.", "Diva (maison)"}}) {
        // Changes ann's language before she writes, since both the reply and the tag after the
        // name follow the language of the one who reads them.
        ann.ask(14, {{"langue", language}});
        say(ann, "9002", "Hello");
        EXPECT_EQ(messages(ann, "9002", "1").back()["msg"], reply) << language;
        EXPECT_EQ(ann.ask(56)["tab_joueurs"][0]["nom_adv"], name);
    }
    const std::string service =
        Json::parse(server.get("/config/settings/android.json?t=1").body)["Messagerie"]["GoogleTradURL"];
    // The query is the house's French greeting, with %C2%A0 for the no-break spaces before its
    // marks; the translation found is the English greeting of the first round. A phrase that the
    // house does not use gets 400.
    const auto answer = server.get(service + "?key=k&target=en&q=Bonjour%C2%A0! On fait une partie%C2%A0%3F");
    EXPECT_EQ(Json::parse(answer.body)["data"]["translations"][0]["translatedText"], "Hello! Ready for a match?");
    EXPECT_EQ(server.get(service + "?key=k&target=en&q=Inconnu").status, 400);
}

TEST_F(Social, FacebookUsersAreFriendsAndCanBeChallengedByTheirId) {
    Client fay{server};
    fay.logIn(facebookCredentials(server, "42"));
    // The name shown is the first name with the initial of the last. É takes two bytes in UTF-8,
    // so the cut has to fall after a letter and not after a byte.
    EXPECT_EQ(fay.ask(10, {{"prenom", "Fay"}, {"nom", "Émery"}})["pseudo"], "Fay É.");
    const Json profile = Json::parse(server.get("/graph/me?fields=id&access_token=standin-7&name=Gus Van Sant").body);
    // The full name is split at its first space, and what follows is the last name, spaces
    // included.
    EXPECT_EQ(profile["last_name"], "Van Sant");
    EXPECT_EQ(column(profile["friends"]["data"], "id"), Json({"9001", "9002", "9003", "42"}));
    EXPECT_EQ(server.get("/graph/me/permissions?access_token=forged").status, 400);
    // Fay's id from the other service is taken where a player code is expected, and the challenge
    // comes back with her real code.
    EXPECT_EQ(ann.challenge("42")["code_adv"], fay.code);
}

TEST_F(Social, SharedFavouritesRaiseAffinity) {
    const Json favourites{{"tab_pl", {{"0", {{"id_playlist", "binge"}, {"jaime", "1"}}}}}};
    ann.ask(47, favourites);
    // One player's favourite is not enough for 100; the value is reached once bob has the same
    // one.
    EXPECT_NE(ann.ask(38, {{"code_joueur", bob.code}})["cp_total"], "100");
    bob.ask(47, favourites);
    EXPECT_EQ(ann.ask(38, {{"code_joueur", bob.code}})["cp_total"], "100");
    EXPECT_EQ(ann.ask(36)["tab_joueurs"][0]["nom_adv"], "bob");
}

TEST_F(Social, TheAffinityListOffersWhomICanChallengeTheClosestFirst) {
    Client cid{server}, dan{server}, eve{server};
    for (auto& [client, name] : {std::pair<Client&, const char*>{cid, "cid"}, {dan, "dan"}, {eve, "eve"}})
        client.logIn(credentials(name, "inscrip"));
    const Json binge{{"id_playlist", "binge"}, {"jaime", "1"}};
    // Cid gets the same favourite as ann, so that his absence from the list comes from the
    // challenge below and not from distant tastes.
    for (Client* client : {&ann, &eve, &cid})
        client->ask(47, binge);
    // Ann has played her part and cid has not answered, which leaves a challenge open between them
    // and takes him off her list.
    ann.play(ann.challenge(cid.code), "RRRRR");
    dan.ask(61, {{"code_adv", ann.code}, {"block", "2"}});

    const Json offered = ann.ask(36)["tab_joueurs"];
    const Json names = column(offered, "nom_adv");
    for (const char* unavailable : {"ann", "cid", "dan", "Usher (house)"})
        EXPECT_EQ(std::ranges::count(names, unavailable), 0) << unavailable << " in " << names;
    EXPECT_EQ(names.size(), 5 + 2) << "the other house players, bob and eve: " << names;
    std::vector<int> percents;
    // Read in the order of the list. They are compared as numbers, as "100" would come before "90"
    // in text; equal neighbours pass.
    for (const Json& player : offered)
        percents.push_back(
            std::stoi(ann.ask(38, {{"code_joueur", player["code_adv"]}})["cp_total"].get<std::string>()));
    EXPECT_TRUE(std::ranges::is_sorted(percents, std::greater<>())) << names;
}

// The profiles are weighed from memory once a list has been asked for; what changes after that counts as it would
// when they are all read afresh.
TEST_F(Social, TheAffinityListFollowsChangedTastesAsARestartWouldSeeThem) {
    const auto offered = [&] { return column(ann.ask(36)["tab_joueurs"], "nom_adv"); };
    // This first request brings the profiles into memory. Without it the list below would be read
    // afresh, and the comparison with the restarted server would say nothing about changes.
    const Json first = offered();
    ann.ask(47, {{"id_playlist", "binge"}, {"jaime", "1"}});
    bob.ask(47, {{"tab_pl",
                  {{"0", {{"id_playlist", "binge"}, {"jaime", "1"}}},
                   {"1", {{"id_playlist", "classics"}, {"jaime", "1"}}}}}});
    duel("RRRRR", "RRRWW", "binge");
    const Json kept = offered();
    // Makes sure that the changes moved the list, or the equality after the restart would prove
    // little.
    EXPECT_NE(kept, first);
    server.restart();
    EXPECT_EQ(offered(), kept);
}

// Bob's change of favourites leaves his profile to nobody, and is then refused with the rest of its post.
TEST_F(Social, AnUndoneChangeOfTastesLeavesTheAffinityListAsItWas) {
    bob.ask(47, {{"id_playlist", "binge"}, {"jaime", "1"}});
    const auto offered = [&] { return column(ann.ask(36)["tab_joueurs"], "nom_adv"); };
    const Json before = offered();
    ASSERT_EQ(std::ranges::count(before, "bob"), 1) << before;
    // The first entry is valid and takes away bob's one favourite; the second names an unknown
    // playlist and has the whole post refused. If the first left a trace in memory, bob would be
    // missing from the list.
    const Json undone{{"tab_pl",
                       {{"0", {{"id_playlist", "binge"}, {"jaime", "0"}}},
                        {"1", {{"id_playlist", "no such playlist"}, {"jaime", "1"}}}}}};
    EXPECT_NE(bob.errorOf(47, undone), 0);
    EXPECT_EQ(offered(), before);
}

TEST_F(Social, AffinityAndExperienceOutlastAnUpgradeFromBeforeProfiles) {
    ann.ask(47, {{"id_playlist", "binge"}, {"jaime", "1"}});
    duel("RRRRR", "WRRRW");
    const auto state = [&] {
        return Json{ann.ask(38, {{"code_joueur", bob.code}})["cp_total"], ann.ask(69)["tab_codes_pl"],
                    column(ann.ask(36)["tab_joueurs"], "nom_adv")};
    };
    const Json before = state();
    // The file is changed while no server has it open, and closed again before the next one
    // starts.
    server.restart({}, [&] {
        sqlite3* database = nullptr;
        sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &database);
        // The index goes first, as SQLite refuses to drop a column that an index uses. What was in
        // the column and the table has to be worked out again from the data that remains.
        EXPECT_EQ(sqlite3_exec(database,
                               "DROP INDEX players_by_tastes; ALTER TABLE players DROP COLUMN tastes; "
                               "DROP TABLE experience",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    });
    EXPECT_EQ(state(), before);
}

TEST_F(Social, LikesShowInTheLibraryAndFollowTheStreamingLink) {
    const Json challenge = ann.challenge("0");
    const Json tracks = column(challenge["tab_questions"], "id_musique");
    EXPECT_EQ(ann.ask(12, {{"id_musique", tracks[1]}, {"jaime", "1"}})["synchro"], "non");
    // The answer lists one like for each question, so the track liked above, at index 1, shows as
    // the second "1".
    EXPECT_EQ(ann.play(challenge, "WWWWW")["jaime"], Json({"0", "1", "0", "0", "0"}));
    EXPECT_EQ(column(ann.ask(68)["tab_musiques"], "id_musique"), tracks);
    EXPECT_EQ(bob.ask(27)["tab_jaime"], Json::array());

    EXPECT_EQ(server.post("/connexion_deezer.php?token=forged", {}).status, 403);
    const std::string page = "/connexion_deezer.php?token=" + ann.token + "&webview=1";
    // Getting the page changes nothing, as the "0" below shows; posting to it makes the link,
    // which post 70 then reports as "2".
    EXPECT_EQ(server.get(page).status, 200);
    EXPECT_EQ(ann.ask(70)["connexion"], "0");
    EXPECT_NE(server.post(page, {}).body.find("leitmotif://success"), std::string::npos);
    EXPECT_EQ(ann.ask(70)["connexion"], "2");
    // The like was given before the link existed and is carried over once it does. After post 71
    // the same track says "non" again.
    EXPECT_EQ(column(ann.ask(27)["tab_jaime"], "synchro"), Json::array({"ok"}));
    ann.ask(71);
    EXPECT_EQ(ann.ask(13, {{"id_musique", tracks[1]}})["synchro"], "non");
}

// Many players opening a long conversation again and again, as a client that resends every post would: what is kept
// for their posts stays within its bounds, and the others' posts wait for them no longer than for as many players who
// open a conversation that has not begun, in turns of each, so that whatever else the machine does weighs on both.
TEST_F(Social, ALongConversationOpenedByManyKeepsLittleAndHoldsNobodyUp) {
    using namespace std::chrono;
    // Written straight into the database: odd messages go from ann to bob and even ones back,
    // 1,500 of 140 letters, or 210,000 bytes of text in one answer.
    server.restart({}, [&] {
        sqlite3* database = nullptr;
        sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &database);
        const std::string insert = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                                   "INSERT INTO messages (sender, recipient, text, at) SELECT "
                                   "(SELECT id FROM players WHERE code = iif(i % 2, '" +
                                   ann.code + "', '" + bob.code +
                                   "')), (SELECT id FROM players WHERE code = iif(i % 2, '" + bob.code + "', '" +
                                   ann.code + "')), '" + std::string(140, 'm') + "', i FROM n";
        EXPECT_EQ(sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    });
    const auto folderSize = [&] {
        std::uintmax_t size = 0;
        for (const auto& entry : std::filesystem::directory_iterator(server.folder() / "data"))
            size += entry.file_size();
        return size;
    };
    // Taken after the messages are in, so that the difference at the end is what serving them has
    // added.
    const std::uintmax_t before = folderSize();
    // Nobody writes to cid, so a conversation with him is the empty one that the readers open in
    // the short turns.
    Client cid{server};
    cid.logIn(credentials("cid", "inscrip"));

    std::atomic<bool> over = false;
    std::atomic<bool> longTurn = false;
    std::atomic<int> opened = 0; // of the long conversation
    // Fewer readers than there are workers, so that what the bystander may wait for is the game's lock, not processors
    // that the readers have taken.
    std::vector<std::jthread> readers;
    // Half the readers log in as ann and half as bob, each under an installation of its own. They
    // are declared after the flags they use, and so are joined before those go away.
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&, i] {
            Client reader{server};
            reader.madeUpInstallation = "reader-" + std::to_string(i);
            reader.logIn(credentials(i % 2 ? "ann" : "bob", "identif"));
            // Read by the server alone: what the test would make of the answers is no part of the measure.
            const auto batch = [&](const std::string& partner) {
                return Json{{"58", {{"code_adv", partner}, {"maj", "0"}}}}.dump();
            };
            const std::string longOne = batch(i % 2 ? bob.code : ann.code);
            const std::string shortOne = batch(cid.code);
            httplib::Client connection(server.url());
            for (int counter = 1; !over; ++counter) {
                // Read once for each post, so that the form sent and the count below agree even
                // when the turn changes meanwhile.
                const bool reading = longTurn;
                connection.Post("/serveur/serveur.php", httplib::Params{{"dde", reading ? longOne : shortOne},
                                                                        {"idt", std::to_string(counter)},
                                                                        {"token", reader.token},
                                                                        {"idapp", reader.madeUpInstallation}});
                opened += reading;
            }
        });
    Client bystander{server};
    bystander.logIn({{"invite", "1"}});
    std::map<bool, std::vector<steady_clock::duration>> waits; // by whether the readers open the long conversation
    // As many openings as it takes for what is kept to outgrow its bounds, were they not kept.
    constexpr int enough = 320;
    // Runs at least four turns, and an odd one whenever it is reached, so the loop ends with as
    // many long turns as short ones. On a slow machine it goes on until 320 openings, or 60 turns
    // of 250 ms, about 15 seconds.
    for (int turn = 0; turn < 4 || turn % 2 == 1 || (opened < enough && turn < 60); ++turn) {
        longTurn = turn % 2 == 1;
        for (const auto end = steady_clock::now() + 250ms; steady_clock::now() < end;) {
            const auto asked = steady_clock::now();
            EXPECT_EQ(bystander.errorOf(1), 0);
            waits[longTurn].push_back(steady_clock::now() - asked);
        }
    }
    // Must come before clear(), which joins the readers: they look at this flag and not at the
    // stop token of their thread.
    over = true;
    readers.clear();
    const auto median = [&](bool reading) {
        std::vector<steady_clock::duration>& times = waits[reading];
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        return duration<double, std::milli>(times[times.size() / 2]).count();
    };
    EXPECT_GE(opened, enough);
    // A ratio rather than a time, so that a slow machine slows both sides. The median leaves out
    // the few waits that something else made long.
    EXPECT_LT(median(true), 5 * median(false)) << "ms, against " << median(false) << " ms";
    // Were they all kept, 320 answers of 210,000 bytes would take 67,200,000 bytes, more than the
    // 67,108,864 allowed. The cast makes a folder that shrank count as a negative growth and not
    // as a huge one.
    EXPECT_LT(static_cast<std::intmax_t>(folderSize() - before), 64 << 20);
}

} // namespace
