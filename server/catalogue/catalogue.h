#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class Language { English, French };
enum class Category { Film, Series };

// A text in both languages of the game.
struct Localized {
    std::string english;
    std::string french;

    const std::string& in(Language language) const { return language == Language::French ? french : english; }
};

// A piece of music, with the note text that its excerpt is rendered from.
struct Tune {
    std::string key;
    std::string id;
    Localized title;
    std::string composer;
    std::string notes;
};

// A film or a series. Lists of people are comma-separated, as the game reads them.
struct Work {
    std::string id;
    Category category;
    Localized title;
    std::string year;
    std::string directors;
    std::string cast;
    std::string motif;
    std::vector<std::string> tunesHeard;
    bool magpie = false;

    bool mayUse(const Tune& tune) const;
};

// One tune as heard in one work: what a question is about and what a player likes.
struct Track {
    std::string id;
    const Tune* tune;
    const Work* work;
};

struct Playlist {
    std::string code;
    Category category;
    bool showcase = false;
    Localized title;
    std::string motif;
    std::vector<const Track*> tracks;
};

struct Promo {
    std::string id;
    Localized headline;
    Localized caption;
    std::string motif;
    std::string action;
};

// The contents of catalogue.yaml. Its records point at one another, so it cannot be copied.
class Catalogue {
public:
    static constexpr int excerptSeconds = 30;

    // The build draws avatars firstAvatar, firstAvatar + 1...; lower ids belong to the icons packaged in the game.
    static constexpr int firstAvatar = 101;
    static constexpr int avatarCount = 12;

    explicit Catalogue(const std::filesystem::path& file);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::vector<Tune>& tunes() const { return _tunes; }
    const std::vector<Work>& works() const { return _works; }
    const std::vector<Playlist>& playlists() const { return _playlists; }
    const std::vector<Promo>& promos() const { return _promos; }

    // Each gives null for an unknown id.
    const Work* work(std::string_view id) const;
    const Track* track(std::string_view id) const;
    const Playlist* playlist(std::string_view code) const;

private:
    std::vector<Tune> _tunes;
    std::vector<Work> _works;
    std::vector<Track> _tracks;
    std::vector<Playlist> _playlists;
    std::vector<Promo> _promos;
};

} // namespace server
