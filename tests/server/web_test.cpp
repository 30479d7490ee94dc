#include "server/catalogue/catalogue.h"
#include "tests/server/client.h"

#include <fstream>

namespace {

using Web = ServerTest;

TEST_F(Web, EverythingThatTheGameAsksForIsThere) {
    std::vector<std::string> addresses{
        "/config/localization/android.json", "/config/settings/velmora/android.json",
        "/images_fb/picture_fb_42_64_64.jpeg", "/contact/index.php?l=FR",
        Json::parse(server.get("/graph/42/picture/?redirect=False").body)["data"]["url"]};
    for (const std::string page : {"cgu", "regles", "confidentialite"})
        addresses.insert(addresses.end(), {"/files/" + page + "_EN.txt", "/files/" + page + "_FR.txt"});
    for (const std::string language : {"en", "fr"}) {
        const Json login = ann.logIn({{"email", "ann@example.org"}, {"mdp", password}, {"langue_jeu", language}});
        addresses.push_back("/images/avatars/" + login["rep0"]["avatar"].get<std::string>() + ".png");
        for (const std::string image : column(login["rep7"]["tab_promos"], "url_image"))
            addresses.push_back("http://" + image);
        for (const Json& section : Json::parse(server.get("/files/edito/edito_" + language + ".json").body))
            for (const Json& article : section)
                addresses.insert(addresses.end(),
                                 {"/images/edito/" + article["url_poster"].get<std::string>(), article["link_url"]});
    }
    const server::Catalogue catalogue(LEITMOTIF_CATALOGUE);
    for (const server::Playlist& playlist : catalogue.playlists()) {
        addresses.push_back("/images/playlists/" + playlist.code + ".png");
        for (const server::Track* track : playlist.tracks) {
            const Json sheet = ann.ask(13, {{"id_musique", track->id}});
            addresses.insert(addresses.end(), {sheet["url_musique"], sheet["url_affiche"], sheet["tab_liens"][1]["url"],
                                               "/affiches/192/" + track->work->id + "_OR.jpg"});
        }
    }
    for (const std::string& address : addresses) {
        const auto response = server.get(address);
        EXPECT_TRUE(response.status == 200 && !response.body.empty()) << address << " gave " << response.status;
    }
}

TEST_F(Web, AnOverlayReplacesFilesAndNoPathLeavesTheServedFolders) {
    const auto overlay = server.folder() / "overlay";
    std::filesystem::create_directories(overlay / "files");
    std::ofstream(overlay / "files/cgu_EN.txt") << "replaced";
    std::ofstream(overlay / "files/cgu_FR.txt") << "";
    std::ofstream(server.folder() / "overlay-secret") << "secret";
    std::filesystem::create_symlink(server.folder() / "overlay-secret", overlay / "link");
    server.restart({"--overlay", overlay});

    EXPECT_EQ(server.get("/files/cgu_EN.txt").body, "replaced");
    EXPECT_EQ(server.get("/files/regles_EN.txt").status, 200);
    for (const char* path : {"/files/cgu_FR.txt", "/../catalogue.yaml", "/files/%2e%2e/%2e%2e/catalogue.yaml", "/link",
                             "/../overlay-secret", "//etc/passwd", "/files", "/files/regles_EN.txt%00.png"})
        EXPECT_EQ(server.get(path).status, 404) << path;
}

} // namespace
