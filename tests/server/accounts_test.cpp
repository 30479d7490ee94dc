/*
 * Exercises the game server's accounts through its numbered sub-requests: login, guests, Facebook
 * ids, profiles, names, sessions, repeated posts, gold and what is kept on disk. ann and bob are
 * clients with accounts of their own, and further Client objects act as separate installations. An
 * error in one sub-request comes back as a code of its own, while err_ge concerns the whole post.
 * Several tests restart the server or read its files directly, to see what is stored rather than
 * what is answered.
 */
#include "server/store/secrets.h"
#include "tests/server/client.h"

#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <set>

namespace {

using Accounts = ServerTest;

TEST_F(Accounts, BadCredentialsAreRefused) {
    // A wrong password and an unknown address get the same error 2, so the answer does not tell
    // which was wrong. Signing up as "ANN" also gets 2, because ann exists and case does not make
    // a new address. The quotes in the injected text are plain characters of an unknown address.
    const std::pair<Json, int> cases[] = {
        {credentials("ann", "identif", std::string(40, 'b')), 2},
        {credentials("nobody", "identif"), 2},
        {credentials("ANN", "inscrip"), 2},
        {credentials("a b", "inscrip"), 4},
        {credentials("eve", "inscrip", "not a digest"), 32},
        {credentials("' OR ''='", "identif"), 2},
        {{{"invite", "0"}}, 2},
        {facebookCredentials(server, "9001"), 24}, // a house player
        {{{"invite", "0"}, {"idfb", ann.code}}, 24},
    };
    for (const auto& [login, error] : cases)
        EXPECT_EQ(Client{server}.logIn(login), Json({{"err_ge", 0}, {"err0", error}})) << login;
}

TEST_F(Accounts, AFacebookLoginNeedsTheBusinessTokenOfThatUser) {
    Client fay{server};
    const Json asFay = facebookCredentials(server, "42");
    const std::string code = fay.logIn(asFay).at("rep0").at("code_j");
    fay.ask(54, {{"pseudo", "Fay"}});

    // This keeps user 42's id but carries the token of user 43, each valid with its own partner.
    Json otherToken = asFay;
    otherToken["token_for_business"] = facebookCredentials(server, "43")["token_for_business"];
    // In turn: no token for an id that has an account, no token for an id that has none, an
    // invented token, and a real token of another user.
    for (const Json& forged : {Json{{"invite", "0"}, {"idfb", "42"}}, Json{{"invite", "0"}, {"idfb", "43"}},
                               Json{{"invite", "0"}, {"idfb", "42"}, {"token_for_business", "x"}}, otherToken})
        EXPECT_EQ(Client{server}.logIn(forged), Json({{"err_ge", 0}, {"err0", 24}})) << forged;

    // Tokens made before the restart must still be accepted, so what they are checked against has
    // to be stored and not made anew at each start.
    server.restart();
    EXPECT_EQ(Client{server}.logIn(asFay).at("rep0").at("code_j"), code) << "the key lasts";
    EXPECT_EQ(Client{server}.logIn(facebookCredentials(server, "43")).at("rep0").at("nb_cx"), "1")
        << "the refused login made nobody";
    // Other players can look Fay up by her Facebook id as well as by her code.
    EXPECT_EQ(ann.ask(38, {{"code_joueur", "42"}})["nom_adv"], "Fay");
}

TEST_F(Accounts, AGuestIsKnownByHisInstallationAndKeepsEverythingOnSigningUp) {
    const Json asGuest{{"invite", "1"}, {"langue_jeu", "FR"}};
    // Both clients send the same first post. If the server told posts apart by content alone, the
    // second would be handed the first one's guest.
    Client guest{server}, other{server};
    EXPECT_EQ(guest.logIn(asGuest)["rep82"]["titre"], "Bienvenue\u00a0!");
    other.logIn(asGuest);
    const std::string code = guest.code;
    EXPECT_NE(other.code, code) << "two identical first posts";
    // The welcome in rep82 comes with the first login of a guest and not with later ones.
    EXPECT_FALSE(guest.logIn(asGuest).contains("rep82"));
    EXPECT_EQ(guest.code, code);

    // Signing up from a guest's session turns that guest into the account: the answer says it is
    // new, yet the code stays the same.
    EXPECT_EQ(guest.logIn(credentials("gus", "inscrip"))["rep0"]["nouveau"], "1");
    EXPECT_EQ(guest.code, code);
    // The installation no longer opens the account by itself, so a guest login from it now makes
    // another guest.
    guest.logIn(asGuest);
    EXPECT_NE(guest.code, code) << "the account now needs its password";
}

TEST_F(Accounts, AGuestWhoSignsInWithANewFacebookIdBecomesThatAccount) {
    const Json asGuest{{"invite", "1"}};
    Client guest{server};
    guest.logIn(asGuest);
    const std::string code = guest.code;
    // Spending 5 of the 300 a player starts with leaves 295, a mark by which the same account is
    // recognised after the login.
    guest.ask(1, {{"debit", 5}});

    const Json account = guest.logIn(facebookCredentials(server, "42"));
    EXPECT_EQ(guest.code, code);
    EXPECT_EQ(guest.gold(), "295");
    // A guest has chosen no name, so the first name and the initial of the last are used: "Bea
    // Bell" becomes "Bea B.".
    EXPECT_EQ(guest.ask(10, {{"prenom", "Bea"}, {"nom", "Bell"}})["pseudo"], "Bea B.") << "a guest takes the name";
    EXPECT_EQ(account["rep0"]["nouveau"], "0");
    // The guest login and the Facebook login are counted on one account, which makes two, and for
    // the same reason it is not called new.
    EXPECT_EQ(account["rep0"]["nb_cx"], "2");
    EXPECT_FALSE(account.contains("rep82")) << "no second welcome";
    guest.logIn(asGuest);
    EXPECT_NE(guest.code, code) << "the guest is the account now";

    // A Facebook id that has an account leads to it, and leaves this installation's guest as he was.
    const std::string newGuest = guest.code;
    guest.logIn(facebookCredentials(server, "42"));
    EXPECT_EQ(guest.code, code);
    EXPECT_EQ(guest.logIn(asGuest).at("rep0").at("code_j"), newGuest);
}

// From the session of an account with no Facebook id, a new Facebook id joins that account; one that has an account
// of its own leads to it, and leaves the first account as it was.
TEST_F(Accounts, AnAccountThatSignsInWithANewFacebookIdKeepsEverything) {
    const std::string code = ann.code;
    // The debit marks the account, as 295 could not be the balance of a newly made one.
    ann.ask(1, {{"debit", 5}});
    const Json joined = ann.logIn(facebookCredentials(server, "42"));
    EXPECT_EQ(ann.code, code);
    EXPECT_EQ(ann.gold(), "295");
    EXPECT_EQ(joined["rep0"]["email"], "ann@example.org");
    EXPECT_EQ(ann.ask(10, {{"prenom", "Bea"}, {"nom", "Bell"}})["pseudo"], "ann") << "the name she chose stays";
    EXPECT_EQ(joined["rep0"]["nouveau"], "0");
    EXPECT_FALSE(joined.contains("rep82")) << "no welcome";
    // After the link both ways in, password and Facebook id, have to lead to the same code.
    EXPECT_EQ(Client{server}.logIn(credentials("ann", "identif")).at("rep0").at("code_j"), code) << "her password";
    EXPECT_EQ(Client{server}.logIn(facebookCredentials(server, "42")).at("rep0").at("code_j"), code);

    // Bob's session meets an id that has its account already: he leaves his own account as it was.
    bob.logIn(facebookCredentials(server, "42"));
    EXPECT_EQ(bob.code, code);
    // A separate client logs in with Bob's password, which shows that his own account is still
    // there and apart from Ann's.
    Client bobAgain{server};
    bobAgain.logIn(credentials("bob", "identif"));
    EXPECT_NE(bobAgain.code, code);
    EXPECT_EQ(bobAgain.logIn(facebookCredentials(server, "43")).at("rep0").at("code_j"), bobAgain.code)
        << "his account takes a new id of its own";
}

TEST_F(Accounts, AnAddressBelongsToOnePlayerWhateverRequestBringsIt) {
    Client fay{server};
    // Fay has no address yet, so each of the following requests tries to give her one that ann
    // already holds, in two spellings.
    fay.logIn(facebookCredentials(server, "42"));
    for (const char* held : {"ann@example.org", "ANN@example.org"})
        EXPECT_EQ(fay.ask(10, {{"prenom", "Fay"}, {"email", held}})["email"], "") << held;
    // Request 10 drops an address that is taken and answers with an empty one, whereas 54 refuses
    // it with error 4 and a sign-up with error 2.
    EXPECT_EQ(fay.ask(10, {{"prenom", "Fay"}, {"email", "fay@example.org"}})["email"], "fay@example.org");

    // Fay logs in with no password, and her address is still hers.
    EXPECT_EQ(bob.errorOf(54, {{"email", "Fay@example.org"}}), 4);
    // Fay's account has no password, but its address still counts as taken for a new sign-up.
    EXPECT_EQ(Client{server}.logIn(credentials("fay", "inscrip")).at("err0"), 2);
    Client other{server};
    other.logIn(facebookCredentials(server, "43"));
    EXPECT_EQ(other.errorOf(54, {{"email", "fay@example.org"}}), 4);
    EXPECT_EQ(other.ask(10, {{"prenom", "Gil"}, {"email", "fay@example.org"}})["email"], "");
    // Sending one's own address again must not count as a duplicate.
    EXPECT_EQ(fay.errorOf(54, {{"email", "fay@example.org"}}), 0) << "her own";
}

TEST_F(Accounts, ProfileEditsAreCheckedAndLast) {
    // The last edit joins an acceptable name to a date that does not exist, 30 February. An edit
    // is checked as a whole before any of it is stored, so Ann keeps her name below.
    const std::pair<Json, int> refused[] = {
        {{{"pseudo", std::string(21, 'x')}}, 5},
        {{{"email", "bob@example.org"}}, 4},
        {{{"pseudo", "Kept out"}, {"dnaiss", "1990-02-30"}}, 33},
    };
    for (const auto& [edit, error] : refused)
        EXPECT_EQ(ann.errorOf(54, edit), error) << edit;
    EXPECT_EQ(bob.ask(38, {{"code_joueur", ann.code}})["nom_adv"], "ann");

    const std::string changed(40, 'c');
    // One post carries two sub-requests, the profile and the opt-in, and both must last through
    // the restart.
    ann.post({{"54", {{"pseudo", "Zoé"}, {"mdp", changed}, {"dnaiss", "1990-02-28"}}}, {"83", {{"optin", "1"}}}});
    ann.ask(31, {{"code_pays", "BE"}});
    server.restart();
    const Json me = ann.logIn(credentials("ann", "identif", changed)).at("rep0");
    // The opt-in is sent as "1" and read back as "O".
    EXPECT_EQ(Json({me["pseudo"], me["dnaiss"], me["optin"], me["pays"]}), Json({"Zoé", "1990-02-28", "O", "BE"}));

    std::ostringstream stored;
    stored << std::ifstream(server.folder() / "data/leitmotif.sqlite").rdbuf();
    // Finding the address first proves that the search reads real data, which gives meaning to the
    // absence of the password digest on the next line.
    EXPECT_NE(stored.str().find("ann@example.org"), std::string::npos);
    EXPECT_EQ(stored.str().find(changed), std::string::npos);
}

// A name is tidied before it is stored: outer spaces go, runs of spaces become one, and "e" with a
// separate accent becomes "é". It is refused if it seems to carry the tag of a house player, the
// word "house" or "maison" set off by brackets or by symbols on both sides, even when look-alike
// characters spell it. So "Usher [h0use]" is refused, while "Rock & House" has a symbol on one
// side and "My (housemate)" holds a longer word.
TEST_F(Accounts, NamesAreCleanedAndNoneReadsLikeAHousePlayers) {
    using namespace std::string_literals;
    // An empty optional in the second place of a pair means that the name must be refused.
    const std::optional<std::string> refused;
    // Each name as typed, and as the others then see it, unless it is refused with error 5.
    const std::pair<std::string, std::optional<std::string>> names[] = {
        {"  Zoé\u00A0 ", "Zoé"},
        {"Zoe\u0301", "Zoé"},
        {"Zo\u200Bé\u2066", "Zo\u200Bé"},
        {"\u2067Eve\u2069\u200E", "Eve"},
        {"Ann\u2003\u2003Lee", "Ann Lee"},
        {"Greenhouse (big)", "Greenhouse (big)"},
        {"House (music)", "House (music)"},
        {"Chloë Haußmann", "Chloë Haußmann"},
        {"Ἀλέξανδρος", "Ἀλέξανδρος"},
        {"Сергей (дом)", "Сергей (дом)"},
        {"山田太郎", "山田太郎"},
        {"محمد", "محمد"},
        {"🎬 Fan 🍿", "🎬 Fan 🍿"},
        {"Ayşe (maître)", "Ayşe (maître)"},
        {"My (housemate)", "My (housemate)"},
        {"Lou (maisonnette)", "Lou (maisonnette)"},
        {"Rock & House", "Rock & House"},
        {"🎬 House", "🎬 House"},
        {"Acid~House", "Acid~House"},
        {"Big $ House", "Big $ House"},
        {"Ann⠀Lee⠀", "Ann Lee"},
        // Joiners, selectors and tags are part of what is drawn.
        {"ශ්‍රී", "ශ්‍රී"},
        {"র‍্যাব", "র‍্যাব"},
        {"क्‍ष", "क्‍ष"},
        {"क्‌ष", "क्‌ष"},
        {"شاه‌رخ", "شاه‌رخ"},
        {"بهار‍ه", "بهار‍ه"},
        {"👨‍👩‍👧‍👦", "👨‍👩‍👧‍👦"},
        {"👩🏽‍💻 Ada", "👩🏽‍💻 Ada"},
        {"🏳️‍🌈", "🏳️‍🌈"},
        {"Ian \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         "Ian \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
        {"葛\U000E0100城", "葛\U000E0100城"},
        {"ᠠ\u180Bᠨ", "ᠠ\u180Bᠨ"},
        {"‍Zo‌é‍", "‍Zo‌é‍"},
        // Kept as typed, in NFC: a compatibility form is only for telling a house tag.
        {"Ｚｏé ﬁlms", "Ｚｏé ﬁlms"},
        {"Zoe\u0301 ﬀ", "Zoé ﬀ"},
        {"Ǆenan Ⅻ", "Ǆenan Ⅻ"},
        // Digits, symbols and pictographs stand for a letter only beside one; a space is passed over within a word
        // only between single letters.
        {"Tom (2000-2024)", "Tom (2000-2024)"},
        {"Bob [12345]", "Bob [12345]"},
        {"Max (🔥🔥🔥🔥🔥)", "Max (🔥🔥🔥🔥🔥)"},
        {"Ana (h🔥🔥🔥🔥)", "Ana (h🔥🔥🔥🔥)"},
        {"Jo (Mai Son)", "Jo (Mai Son)"},
        {"Jo (MAI SON)", "Jo (MAI SON)"},
        {"Ed (Ho Use)", "Ed (Ho Use)"},
        {"Mo ★ House", "Mo ★ House"},
        // The game shows "Diva (maıson)" as DIVA (MAISON), and "Usher (houſe)" as USHER (HOUSE).
        {"Usher (house) ", refused},
        {"Usher (house)\u200B", refused},
        {"Usher (h\u043Euse)", refused},
        {"Usher\u00A0(House)", refused},
        {"\uFF35sher \uFF08h\u00F4use\uFF09", refused},
        {"Usher [h0use]", refused},
        {"Usher (ꓧꓳꓴꓢꓰ)", refused},
        {"Usher ⟮house⟯", refused},
        {"Usher (հouse)", refused},
        {"Usher (hⲟuse)", refused},
        {"Usher (𝐡𝐨𝐮𝐬𝐞)", refused},
        {"Usher (𝒽𝑜𝓊𝓈𝑒)", refused},
        {"Usher (hoũse)", refused},
        {"Usher (houșe)", refused},
        {"Usher (houſe)", refused},
        {"Usher (housё)", refused},
        {"Usher (hŌuse)", refused},
        {"Diva (maıson)", refused},
        {"Diva (mɑison)", refused},
        {"Diva (mαison)", refused},
        {"Diva (ⅿaison)", refused},
        {"Diva (măison)", refused},
        {"Diva (maĩson)", refused},
        {"Diva (MAlSON)", refused},
        {"Diva (m.a-i_s o n)", refused},
        {"Usher (hou\u0483se)", refused},
        {"Bob （ｈｏｕｓｅ）", refused},
        {"Bob (ＨＯＵＳＥ)", refused},
        {"Bob <house>", refused},
        {"Bob (hou5e)", refused},
        {"Diva (mai5on)", refused},
        {"Diva (ma1s0n)", refused},
        {"Bob (ʜᴏᴜꜱᴇ)", refused},
        {"Diva (ᴍᴀɪꜱᴏɴ)", refused},
        {"Bob (ʰᵒᵘˢᵉ)", refused},
        {"Bob ⒣ouse)", refused},
        {"Bob ⒣⒪⒰⒮⒠", refused},
        {"Bob ⎛house⎞", refused},
        {"Bob ꒰house꒱", refused},
        {"Bob «maison»", refused},
        {"Bob (house", refused},
        {"(house) Bob", refused},
        {"Bob (h⠀o⠀u⠀s⠀e)", refused},
        {"Bob (h·o·u·s·e)", refused},
        {"Bob (h・o・u・s・e)", refused},
        {"Bob (h‍o‌use)", refused},
        {"Usher (h\u0951ouse)", refused},
        {"Usher (ho\u05C4use)", refused},
        {"Usher (h\u0363ouse)", refused},
        // Letters in frames, whether or not compatibility maps them: squared, negative, circled, regional indicators.
        {"Bob (🅷🅾🆄🆂🅴)", refused},
        {"Bob (🅗ouse)", refused},
        {"Bob (🄷ouse)", refused},
        {"Bob (Ⓗouse)", refused},
        {"Bob (🇭🇴🇺🇸🇪)", refused},
        // Digits and symbols standing for letters, emoji beside the word.
        {"Bob (hou$e)", refused},
        {"Diva (m@ison)", refused},
        {"Diva (@aison)", refused},
        {"Bob (hous€)", refused},
        {"Bob (h⭕use)", refused},
        {"Bob (🏠house)", refused},
        {"Bob (house 🎵)", refused},
        {"Diva (🏡 maison)", refused},
        // Brackets of other scripts, and letters drawn as brackets.
        {"Bob ﴾house﴿", refused},
        {"Bob ᐸhouseᐳ", refused},
        {"Bob 「house」", refused},
        {"Bob ᚛house᚜", refused},
        {"Bob ~house~", refused},
        // Letters of other alphabets that read as "u" or "o", by their look or by their sound.
        {"Usher (hoуse)", refused},
        {"Usher (hoүse)", refused},
        {"Usher (hoυse)", refused},
        {"Usher (hoꭎse)", refused},
        {"Usher (hဝuse)", refused},
        {"Usher (hσuse)", refused},
        {"Usher (hᴗuse)", refused},
        // No name may hold these, seen or not.
        {"Eve\0"s, refused},
        {"\u202E Eve", refused},
        {"Eve\u202D", refused},
        {"Eve\u0085\u0090", refused},
        {"Eve\uFDD0", refused},
        {"Eve\uFFFF", refused},
        {"Eve\uE000", refused},
        {"Eve\U000F0000", refused},
        // Nothing to see.
        {"\u200B\u200D", refused},
        {" ", refused},
        {"\u3164", refused},
        {"\u2800", refused},
        {"\u115F\u1160\uFFA0", refused},
        {"\u180E\U0001BCA0\U000E0020", refused},
        {"Bob (h o u s e)", refused},
        {"Bob (H O U S E)", refused},
        {"Diva [m a i s o n]", refused},
        // A symbol on each side sets a word off, whatever the symbol.
        {"Usher $house$", refused},
        {"Usher ★house★", refused},
        {"Usher ♥house♥", refused},
        {"Usher 🔥house🔥", refused},
        {"Usher ★ house ★", refused},
    };
    // All names are tried in turn on Ann's one account, so each accepted name replaces the one
    // before it. Bob's view is compared after each accepted name, before the next one overwrites
    // it.
    for (const auto& [typed, stored] : names) {
        EXPECT_EQ(ann.errorOf(54, {{"pseudo", typed}}), stored ? 0 : 5) << typed;
        if (stored)
            EXPECT_EQ(bob.ask(38, {{"code_joueur", ann.code}})["nom_adv"], *stored) << typed;
    }

    // A sign-up judges its name as a profile does.
    const std::pair<std::string, std::optional<std::string>> signedUp[] = {
        {"Diva (hous\u0435)", refused},
        {"Usher ★house★", refused},
        {"\u2066 Eve", "Eve"},
        {"Jo (Mai Son)", "Jo (Mai Son)"},
    };
    for (int i = 0; const auto& [typed, stored] : signedUp) {
        // Each attempt gets an address of its own, eve0, eve1 and so on. With a shared one, the
        // second attempt would fail for the address and say nothing about the name.
        const Json signUp{{"mail", "eve" + std::to_string(i++) + "@example.org"}, {"mdp", password}, {"pseudo", typed}};
        if (stored)
            EXPECT_EQ(Client{server}.ask(22, signUp)["pseudo"], *stored) << typed;
        else
            EXPECT_EQ(Client{server}.errorOf(22, signUp), 5) << typed;
    }
}

TEST_F(Accounts, ATokenIsNeededAndEndsWithTheLogout) {
    // Request 2 is the logout. The token that Ann held before it is then tried from a new client,
    // next to an empty and an invented one.
    ann.ask(2);
    for (const std::string& token : {ann.token, std::string(), std::string("guess")})
        EXPECT_EQ((Client{server, token}.post({{"15", none}})), Json({{"err_ge", 2}}));
    // A known address gets as far as sending the mail, which fails with 47, while an unknown one
    // stops earlier with 4. Ann has logged out above, so 53 is answered without a session.
    EXPECT_EQ(ann.errorOf(53, {{"email", "ann@example.org"}}), 47) << "no mail can be sent from here";
    EXPECT_EQ(ann.errorOf(53, {{"email", "eve@example.org"}}), 4);
}

TEST_F(Accounts, APasswordChangeEndsTheOtherSessionsAndALogoutWhatFollowsIt) {
    // The same account is now open in two sessions, and the password is changed from the first.
    Client annElsewhere{server};
    annElsewhere.logIn(credentials("ann", "identif"));
    ann.ask(54, {{"mdp", std::string(40, 'c')}});
    EXPECT_EQ(annElsewhere.post({{"15", none}}), Json({{"err_ge", 2}}));
    // The session that made the change stays valid, so the player is not thrown out by it.
    EXPECT_EQ(ann.errorOf(15), 0);

    // The logout stands before the debit in the same post, so the debit has no session left to act
    // in.
    EXPECT_EQ(bob.post({{"2", none}, {"1", {{"debit", 10}}}}), Json({{"err_ge", 2}}));
    bob.logIn(credentials("bob", "identif"));
    // The full 300 shows that the debit was dropped and not merely left out of the answer.
    EXPECT_EQ(bob.gold(), "300");
}

TEST_F(Accounts, APostSentAgainIsAnsweredAgainButAppliedOnce) {
    // The debit of 60 takes 300 to 240.
    const Json debit{{"1", {{"credit", 0}, {"debit", 60}, {"libelle", "debit_50/50"}}}};
    const Json first = ann.post(debit);
    server.restart();
    // The restart comes between the post and its repeat, so the kept answer must be on disk and
    // not just in memory.
    EXPECT_EQ(ann.postAgain(), first);
    // The same debit in a new post is a new request and does apply: 300 less two times 60 is 180.
    // Had the repeat been applied as well, 120 would be left.
    EXPECT_EQ(ann.post(debit)["rep1"]["solde"], "180");

    Client eve{server};
    // Handled a second time, this sign-up would be refused because its address is taken, so an
    // equal answer shows that the kept one was used.
    const Json signedUp = eve.post({{"0", credentials("eve", "inscrip")}});
    EXPECT_EQ(eve.postAgain(), signedUp);
}

// Whoever reads the folder knows how a post is written and may guess a password: without the server's key, the kept
// answer to a sign-up that carries nothing else unguessable must be out of reach of such guesses.
TEST_F(Accounts, AKeptSignUpCannotBeFoundOrOpenedWithoutTheServersKey) {
    Client eve{server};
    const Json signedUp = eve.post({{"0", credentials("eve", "inscrip")}});
    // This is the text of the post as it can be rebuilt without the server's key: two empty
    // places, then the counter and the batch.
    const std::string guessed = "\n\n" + std::to_string(eve.counter) + '\n' + eve.lastBatch;

    // The test opens the database of kept answers itself, beside the running server, to look at
    // the rows as they are stored.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((server.folder() / "data/replies.sqlite").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, sealed FROM replies", -1, &statement, nullptr);
    int kept = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++kept;
        // SQLite's text pointer is good until the next step at most, so the column is copied into
        // a string of its own.
        const auto column = [&](int i) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
        };
        // Neither half may yield to the rebuilt text: it must not lead to the row, and it must not
        // open the sealed answer.
        EXPECT_NE(column(0), server::fingerprint(guessed));
        EXPECT_EQ(server::unseal(guessed, column(1)), std::nullopt);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    // If the query failed or the table were empty, the loop would have checked nothing and the
    // test would pass for no reason.
    EXPECT_GT(kept, 0);
    EXPECT_EQ(eve.postAgain(), signedUp) << "the server itself still finds it";
}

TEST_F(Accounts, AFirstLoginSentAgainMakesOneGuest) {
    const Json asGuest{{"invite", "1"}};
    Client game{server}, other{server};
    // The two games differ in nothing but these values. Repeating the first post must give the
    // same guest again, and the same login from the other game a different one.
    game.madeUpInstallation = "6b1f0c";
    other.madeUpInstallation = "a93e77";
    const Json first = game.logIn(asGuest);
    EXPECT_EQ(game.postAgain(), first);
    EXPECT_NE(other.logIn(asGuest).at("rep0").at("code_j"), game.code);
}

TEST_F(Accounts, OnlyTheOwnerCanReadTheDataAndItHoldsNoGuestKeyOrTokenInClear) {
    const std::filesystem::path data = server.folder() / "data";
    Client guest{server}, eve{server};
    guest.logIn({{"invite", "1"}});
    // The code and the token are noted before the restart, since both are needed to check the
    // files afterwards.
    const std::string code = guest.code;
    const std::string token = eve.post({{"0", credentials("eve", "inscrip")}}).at("rep0").at("token");

    // As an earlier version left it: readable by all, with the guest's key in clear.
    server.restart({}, [&] {
        sqlite3* database = nullptr;
        sqlite3_open((data / "leitmotif.sqlite").c_str(), &database);
        // The installation's own key is written into the guest's row in clear, over whatever form
        // the server had stored.
        const std::string update =
            "UPDATE players SET guest_key = '" + guest.installation + "' WHERE code = '" + code + "'";
        EXPECT_EQ(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        std::filesystem::permissions(data, std::filesystem::perms(0755));
        for (const auto& entry : std::filesystem::directory_iterator(data))
            std::filesystem::permissions(entry.path(), std::filesystem::perms(0644));
    });
    // The guest must still be found by the same installation, so the old clear key is recognised
    // and the account is not lost.
    EXPECT_EQ(guest.logIn({{"invite", "1"}}).at("rep0").at("code_j"), code);

    // The wider rights given above, 0755 for the folder and 0644 for its files, must have been
    // narrowed again to the owner alone.
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms(0700));
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        files.insert(entry.path().filename());
        EXPECT_EQ(entry.status().permissions(), std::filesystem::perms(0600)) << entry.path();
        std::ostringstream stored;
        // Each file is read as raw bytes, so a key or token in clear would be found wherever it
        // lies, in a table, an index or a log.
        stored << std::ifstream(entry.path()).rdbuf();
        EXPECT_EQ(stored.str().find(guest.installation), std::string::npos) << entry.path();
        EXPECT_EQ(stored.str().find(token), std::string::npos) << entry.path();
    }
    // This makes sure that the loop has met the write-ahead log, which can hold recent writes that
    // the main file lacks, and the key file.
    EXPECT_TRUE(files.contains("leitmotif.sqlite-wal") && files.contains("server.key"));
}

TEST_F(Accounts, GoldCannotBeOverdrawnOrMadeUp) {
    // A player starts with 300, so 301 is one too many. A negative debit would add gold, and a
    // credit is refused unless its label is one the server accepts.
    EXPECT_EQ(ann.errorOf(1, {{"debit", 301}}), 16);
    EXPECT_EQ(ann.errorOf(1, {{"debit", -5}}), 6);
    EXPECT_EQ(ann.errorOf(1, {{"credit", 5}, {"libelle", "gift"}}), 6);
    // 320 is the starting 300 plus this credit, so none of the refused requests changed the
    // balance.
    EXPECT_EQ(ann.ask(1, {{"credit", 20}, {"libelle", "interstitial_gain"}})["solde"], "320");
}

TEST_F(Accounts, EverySubRequestIsKnownAndSurvivesNonsense) {
    // The parameters that requests read get a list with a fraction and a null, where a text or a
    // number is due.
    Json nonsense = none;
    for (const char* key : {"code_adv", "id_musique", "id_playlist", "tab_pl", "msg", "email", "debit", "lst_code"})
        nonsense[key] = Json::array({1.5, nullptr});
    // Request 2 has to stay last: it logs Ann out, and the requests after it would be refused for
    // lack of a session instead of being tried.
    for (const int request : {0,  1,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 27,
                              30, 31, 36, 37, 38, 39, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
                              59, 60, 61, 64, 68, 69, 70, 71, 73, 74, 76, 77, 79, 80, 81, 83, 2}) {
        // Parameters that are not an object are refused with 6 by every request in the list. Other
        // nonsense may succeed or fail, but never with 8, the code an unknown request such as 99
        // gets.
        EXPECT_EQ(ann.errorOf(request, "text"), 6) << request;
        for (const Json& parameters : {nonsense, none})
            EXPECT_NE(ann.errorOf(request, parameters), 8) << request;
    }
    EXPECT_EQ(bob.errorOf(99), 8);
    // The first text is cut short and the second is nested 30,000 deep. Both must be refused as a
    // whole with err_ge 3, and the server must still answer afterwards.
    for (const std::string& batch : {std::string("{"), std::string(30000, '[') + std::string(30000, ']')})
        EXPECT_EQ(server.post("/serveur/serveur.php", {{"dde", batch}}).body, R"({"err_ge":3})");
    EXPECT_EQ(bob.errorOf(50, {{"log", std::string(20000, 'x')}}), 0) << "a form above the HTTP library's limit";
}

} // namespace
