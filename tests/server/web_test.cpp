/*
 * Checks what the server gives out over plain HTTP: the typography of its pages, the country list,
 * the files and pictures that the game's answers point to, the overlay folder, and how it treats
 * peers that send slowly. Most checks fetch through the running server, while two tests also read
 * the catalogue from disk, to check its text or to know which pictures and tracks to ask for. The
 * test of slow peers works on raw sockets, since it has to hold requests that are begun and not
 * finished.
 */
#include "server/catalogue/catalogue.h"
#include "tests/server/client.h"
#include "tests/server/raw_peer.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <unicode/coll.h>

#include <atomic>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

namespace {

using Web = ServerTest;

// The pages and the catalogue keep the game's typography: curly apostrophes, and French tall marks that never start a
// line.
TEST_F(Web, ThePagesKeepTheGamesTypography) {
    const std::regex straightApostrophe("[A-Za-z]'");
    // Matches a plain space, where a line may break. A no-break space is other bytes in UTF-8 and
    // does not match, so it is what French text may have before these marks.
    const std::regex breakableSpace(" [:;!?]");
    for (const std::string page : {"/files/cgu_", "/files/regles_", "/files/confidentialite_"})
        for (const std::string language : {"EN", "FR"}) {
            const std::string text = server.get(page + language + ".txt").body;
            EXPECT_FALSE(std::regex_search(text, straightApostrophe)) << page << language;
            EXPECT_FALSE(language == "FR" && std::regex_search(text, breakableSpace)) << page << language;
        }
    for (const std::string language : {"en", "fr"}) {
        const std::string text = server.get("/files/edito/edito_" + language + ".json").body;
        EXPECT_FALSE(std::regex_search(text, straightApostrophe)) << language;
    }
    // Read from disk, as its comments count too: lines that start with # may have straight
    // apostrophes, the others may not.
    std::ifstream catalogue(LEITMOTIF_CATALOGUE);
    for (std::string line; std::getline(catalogue, line);)
        EXPECT_FALSE(!line.starts_with('#') && std::regex_search(line, straightApostrophe)) << line;
}

// The rule in the header of the country list holds for every country: one name in each language that is official
// throughout it, told apart by " / ", in Latin letters that every typeface draws, the countries in the order of their
// first names.
TEST_F(Web, TheCountryListNamesEveryCountryByOneRule) {
    // Languages official throughout each country, or the language of its state where its law names none.
    const std::map<std::string, std::vector<std::string>> official{{"AT", {"de"}},
                                                                   {"AU", {"en"}},
                                                                   {"BE", {"nl", "fr", "de"}},
                                                                   {"BR", {"pt"}},
                                                                   {"CA", {"en", "fr"}},
                                                                   {"CH", {"de", "fr", "it"}},
                                                                   {"DE", {"de"}},
                                                                   {"DK", {"da"}},
                                                                   {"ES", {"es"}},
                                                                   {"FR", {"fr"}},
                                                                   {"GB", {"en"}},
                                                                   {"IE", {"en", "ga"}},
                                                                   {"IN", {"hi", "en"}},
                                                                   {"IT", {"it"}},
                                                                   {"JP", {"ja"}},
                                                                   {"LU", {"lb", "fr", "de"}},
                                                                   {"MA", {"ar", "zgh"}},
                                                                   {"MX", {"es"}},
                                                                   {"NL", {"nl"}},
                                                                   {"NO", {"no"}},
                                                                   {"NZ", {"en", "mi"}},
                                                                   {"PL", {"pl"}},
                                                                   {"PT", {"pt"}},
                                                                   {"SE", {"sv"}},
                                                                   {"SN", {"fr"}},
                                                                   {"US", {"en"}}};
    // Two of these languages share a name for the country.
    const std::set<std::string> sharedNames{"CA"};

    const Json list = Json::parse(server.get("/config/localization/android.json").body);
    EXPECT_TRUE(list.contains("//")) << "the rule is written in the header";
    // ICU calls do nothing once the status holds a failure, so the one check at the end covers the
    // creation and the comparisons.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> order(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    // At this strength accents and case do not count, so a name that begins with É is placed as if
    // it began with E.
    order->setStrength(icu::Collator::PRIMARY);
    std::string previous;
    std::set<std::string> codes;
    for (const Json& country : list.at("pays")) {
        const std::string code = country.at("code");
        const std::string label = country.at("lib");
        std::vector<std::string> names;
        // With "A / B" the first round finds the separator at 1 and takes "A", and the next starts
        // at 1 + 3 = 4. There find() gives npos, the rest of the label is taken, and the loop
        // ends.
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 3) {
            end = label.find(" / ", start);
            names.push_back(label.substr(start, end - start));
        }
        // Stops the test at an unknown code, for which at() below would throw.
        ASSERT_TRUE(official.contains(code)) << code;
        codes.insert(code);
        const std::size_t expected = official.at(code).size() - (sharedNames.contains(code) ? 1 : 0);
        EXPECT_EQ(names.size(), expected) << label;
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << label;
        // Latin-1 and Latin Extended-A, which the title typeface draws: beyond them a letter comes from another one.
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(label);
        // Steps by whole code points, so a letter outside the first 65,536 is checked once and not
        // as two halves.
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
            EXPECT_LE(text.char32At(i), 0x17F) << label;
        // The empty string that previous starts with sorts before the first name. Equal names fail
        // too, as the order has to be strict.
        EXPECT_EQ(order->compareUTF8(previous, names.front(), status), UCOL_LESS) << previous << " before " << label;
        previous = names.front();
    }
    // Each code was found in the table above, so equal sizes mean that no country of the table is
    // missing from the list.
    EXPECT_EQ(codes.size(), official.size());
    EXPECT_TRUE(U_SUCCESS(status));
}

TEST_F(Web, EverythingThatTheGameAsksForIsThere) {
    // Addresses are gathered first and fetched together at the end, where one that is missing does
    // not stop the others from being tried.
    std::vector<std::string> addresses{
        "/config/localization/android.json", "/config/settings/velmora/android.json",
        "/images_fb/picture_fb_42_64_64.jpeg", "/contact/index.php?l=FR",
        Json::parse(server.get("/graph/42/picture/?redirect=False").body)["data"]["url"]};
    for (const std::string page : {"cgu", "regles", "confidentialite"})
        addresses.insert(addresses.end(), {"/files/" + page + "_EN.txt", "/files/" + page + "_FR.txt"});
    for (const std::string language : {"en", "fr"}) {
        // Logs in again for each language, since the promotions in the answer may point to other
        // pictures.
        const Json login = ann.logIn({{"email", "ann@example.org"}, {"mdp", password}, {"langue_jeu", language}});
        addresses.push_back("/images/avatars/" + login["rep0"]["avatar"].get<std::string>() + ".png");
        for (const std::string image : column(login["rep7"]["tab_promos"], "url_image"))
            addresses.push_back("http://" + image);
        for (const Json& section : Json::parse(server.get("/files/edito/edito_" + language + ".json").body))
            for (const Json& article : section)
                addresses.insert(addresses.end(),
                                 {"/images/edito/" + article["url_poster"].get<std::string>(), article["link_url"]});
    }
    // The test loads the catalogue itself, so a playlist or track added to it is checked here
    // without a change to the test.
    const server::Catalogue catalogue(LEITMOTIF_CATALOGUE);
    for (const server::Playlist& playlist : catalogue.playlists()) {
        addresses.push_back("/images/playlists/" + playlist.code + ".png");
        for (const server::Track* track : playlist.tracks) {
            // The sheet is asked for as the game would, and its links are followed as they stand,
            // so a wrong address in an answer fails as a missing file does.
            const Json sheet = ann.ask(13, {{"id_musique", track->id}});
            addresses.insert(addresses.end(), {sheet["url_musique"], sheet["url_affiche"], sheet["tab_liens"][1]["url"],
                                               "/affiches/192/" + track->work->id + "_OR.jpg"});
        }
    }
    for (const std::string& address : addresses) {
        const auto response = server.get(address);
        // An empty body counts as missing, even with status 200.
        EXPECT_TRUE(response.status == 200 && !response.body.empty()) << address << " gave " << response.status;
    }
}

TEST_F(Web, AnOverlayReplacesFilesAndNoPathLeavesTheServedFolders) {
    const auto overlay = server.folder() / "overlay";
    std::filesystem::create_directories(overlay / "files");
    std::ofstream(overlay / "files/cgu_EN.txt") << "replaced";
    // An empty file in the overlay takes the page away: it is asked for below and must give 404,
    // although the server has a page of that name.
    std::ofstream(overlay / "files/cgu_FR.txt") << "";
    // Lies beside the overlay under a name that begins with the same letters, so a comparison of
    // path prefixes alone would take it for a file inside.
    std::ofstream(server.folder() / "overlay-secret") << "secret";
    // The link itself is inside the overlay and its target is not, so the path has to be resolved
    // before it is judged.
    std::filesystem::create_symlink(server.folder() / "overlay-secret", overlay / "link");
    server.restart({"--overlay", overlay});

    EXPECT_EQ(server.get("/files/cgu_EN.txt").body, "replaced");
    // A page that the overlay does not have still comes from the server's own files.
    EXPECT_EQ(server.get("/files/regles_EN.txt").status, 200);
    for (const char* path : {"/files/cgu_FR.txt", "/../catalogue.yaml", "/files/%2e%2e/%2e%2e/catalogue.yaml", "/link",
                             "/../overlay-secret", "//etc/passwd", "/files", "/files/regles_EN.txt%00.png"})
        EXPECT_EQ(server.get(path).status, 404) << path;
}

// More of them than an ordinary pool has workers, each sending a header line every second.
TEST_F(Web, SlowPeersAreCutOffAndHoldNobodyUp) {
    using namespace std::chrono;
    const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    // hardware_concurrency() may give 0 when it is unknown, and four peers are left then.
    std::vector<int> peers(std::thread::hardware_concurrency() + 4);
    for (int& peer : peers) {
        peer = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The empty line that ends the headers is missing, so the request stays unfinished however
        // many lines follow.
        const std::string start = "GET /config/settings/android.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        send(peer, start.data(), start.size(), MSG_NOSIGNAL);
        // Bounds the recv() calls below, so a server that never closes makes the test fail instead
        // of hang. It is longer than the 12 seconds of dripping.
        const timeval patience{.tv_sec = 15, .tv_usec = 0};
        setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    std::atomic<int> dripped = 0; // seconds
    std::jthread dripping([&](const std::stop_token& stop) {
        for (; dripped < 12 && !stop.stop_requested(); ++dripped) {
            std::this_thread::sleep_for(1s);
            // Some peers may have been closed by now. MSG_NOSIGNAL turns a write to them into an
            // error, which is ignored, instead of a signal that would end the test.
            for (const int peer : peers)
                send(peer, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
        }
    });

    EXPECT_EQ(server.get("/config/settings/android.json").status, 200);
    // No status yet means that the request above was answered while the slow peers were still
    // held, and not because they had been let go.
    for (const int peer : peers)
        EXPECT_EQ(statusSoFar(peer), 0) << "cut off before the others were answered";

    for (const int peer : peers) {
        std::string answer;
        char part[512];
        // Reads until the server closes the connection or the 15 seconds run out; the answer may
        // come in several parts.
        for (ssize_t count = 0; (count = recv(peer, part, sizeof part, 0)) > 0;)
            answer.append(part, static_cast<std::size_t>(count));
        EXPECT_EQ(statusIn(answer), 408);
    }
    // A limit on the silence between two lines would be renewed each second and not be reached.
    // Ending before the twelfth line shows that the whole request is timed.
    EXPECT_LT(dripped, 12) << "each is cut off after its time, however often it sends";
    // The thread has to be over before the sockets are closed, or it could send to a descriptor
    // that has been given to something else.
    dripping.request_stop();
    dripping.join();
    for (const int peer : peers)
        close(peer);
}

} // namespace
