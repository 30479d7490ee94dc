#pragma once

#include "server/catalogue/catalogue.h"
#include "server/renderer/motifs.h"

#include <QImage>

namespace renderer {

QImage drawPoster(const server::Work& work, const Scheme& scheme);
QImage drawPlaylistIcon(const server::Playlist& playlist, const Scheme& scheme);
QImage drawPromo(const server::Promo& promo, server::Language language, const Scheme& scheme);

// A film-goer whose colours, hat and glasses follow from the index.
QImage drawAvatar(std::size_t index);

} // namespace renderer
