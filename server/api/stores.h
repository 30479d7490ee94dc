#pragma once

namespace server {

// A place that the link page leads to.
struct StoreOffer {
    const char* provider; // the game's provider number
    const char* type;     // "1": the track; "2": the film
    const char* name;
    const char* searchUrl;
};

inline constexpr StoreOffer storeOffers[] = {
    {"1", "1", "Amazon", "https://www.amazon.com/s?i=digital-music&k="},
    {"1", "2", "Amazon", "https://www.amazon.com/s?i=movies-tv&k="},
    {"4", "1", "Deezer", "https://www.deezer.com/search/"},
};

inline bool sellsFilms(const StoreOffer& offer) {
    return offer.type[0] == '2';
}

} // namespace server
