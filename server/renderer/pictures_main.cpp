/*
 * Command-line program that draws the pictures of a catalogue and writes them below a folder. main
 * prepares Qt and the fonts first, because the drawing code asks for fonts by family name, then
 * renderPictures draws and saves one picture after another. The first failure ends the run with a
 * message and status 1; files already written stay.
 */
#include "server/renderer/pictures.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <iostream>

namespace {

using namespace renderer;
using server::Catalogue;
using std::filesystem::path;

void save(const QImage& image, const path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Without a format name, Qt chooses one from the file's extension. JPEG gets quality 90; -1
    // leaves the format's default.
    if (!image.save(file.c_str(), nullptr, file.extension() == ".jpg" ? 90 : -1))
        throw std::runtime_error("cannot write " + file.string());
}

// The files land where the game asks for them.
void renderPictures(const Catalogue& catalogue, const path& root) {
    // Schemes go by position, so inserting a work shifts the scheme index of all those after it.
    for (std::size_t i = 0; const server::Work& work : catalogue.works())
        save(drawPoster(work, schemeAt(i++)), root / "affiches/192" / (work.id + "_OR.jpg"));
    for (std::size_t i = 0; const server::Playlist& playlist : catalogue.playlists())
        save(drawPlaylistIcon(playlist, schemeAt(i++)), root / "images/playlists" / (playlist.code + ".png"));
    for (std::size_t i = 0; const server::Promo& promo : catalogue.promos()) {
        // Counts from 1, unlike the loops above, and both languages of a promo share the scheme.
        const Scheme scheme = schemeAt(++i);
        save(drawPromo(promo, server::Language::English, scheme), root / "images/promos" / (promo.id + "_en.png"));
        save(drawPromo(promo, server::Language::French, scheme), root / "images/promos" / (promo.id + "_fr.png"));
    }
    for (int i = 0; i < Catalogue::avatarCount; ++i) {
        const QImage avatar = drawAvatar(i);
        for (const char* extension : {".png", ".jpg"})
            save(avatar, root / "images/avatars" / (std::to_string(Catalogue::firstAvatar + i) + extension));
    }
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("usage: leitmotif-render-pictures CATALOGUE FOLDER");
    // Must be set before the application is constructed, which is when Qt picks its platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    for (const char* font : {LEITMOTIF_POSTER_TITLE_FONT, LEITMOTIF_POSTER_TEXT_FONT})
        if (QFontDatabase::addApplicationFont(font) < 0)
            throw std::runtime_error(std::string("cannot load the font ") + font);
    renderPictures(Catalogue(argv[1]), argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
