#pragma once

#include "server/catalogue/catalogue.h"
#include "server/options.h"
#include "server/web/exchange.h"

namespace server {

// The file server: the site's texts and the rendered media, under the paths that the game asks for.
class Files {
public:
    Files(const Catalogue& catalogue, const Options& options) : _catalogue(catalogue), _options(options) {}

    // Each returns false, leaving the response alone, when it has no such file.
    bool serveOverlay(const Request& request, Response& response) const;
    bool serve(const Request& request, Response& response) const;

private:
    std::filesystem::path aliasedFile(const std::string& path) const;

    const Catalogue& _catalogue;
    const Options& _options;
};

// The path of the picture that stands for a Facebook user.
std::string facebookPicturePath(const std::string& facebookId);

} // namespace server
