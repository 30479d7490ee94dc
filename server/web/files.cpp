#include "server/web/files.h"

#include <algorithm>
#include <regex>

namespace server {
namespace {

using std::filesystem::path;

const std::map<std::string, std::string> contentTypes{
    {".csv", "text/csv; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".json", "application/json"},
    {".mp3", "audio/mpeg"},
    {".png", "image/png"},
    {".txt", "text/plain; charset=utf-8"},
};

// Empty unless the file lies inside the folder once "..", and any symbolic link, has been followed.
path fileUnder(const path& folder, const std::string& urlPath) {
    std::error_code failed;
    const path root = std::filesystem::canonical(folder, failed);
    if (folder.empty() || failed || urlPath.find('\0') != std::string::npos)
        return {};
    const path file = std::filesystem::canonical(root / path(urlPath).relative_path(), failed);
    return !failed && std::ranges::mismatch(root, file).in1 == root.end() ? file : path();
}

bool send(const path& file, const Request& request, Response& response) {
    auto content = readFile(file);
    if (!content)
        return false;
    const std::string extension = path(request.path).extension();
    if (extension == ".json")
        content = fillIn(*content, {{"server", "http://" + hostOf(request)}});
    const auto type = contentTypes.find(extension);
    response.set_content(*content, type == contentTypes.end() ? "application/octet-stream" : type->second.c_str());
    return true;
}

} // namespace

bool Files::serveOverlay(const Request& request, Response& response) const {
    if (!send(fileUnder(_options.overlay, request.path), request, response))
        return false;
    if (response.body.empty())
        response.status = 404;
    return true;
}

bool Files::serve(const Request& request, Response& response) const {
    return send(fileUnder(_options.site, request.path), request, response) ||
           send(fileUnder(_options.media, request.path), request, response) ||
           send(aliasedFile(request.path), request, response);
}

// Where several addresses share one file, or the file belongs to the game.
path Files::aliasedFile(const std::string& urlPath) const {
    static const std::regex excerpt(R"(/musiques/mp3_80/(\d{1,9})\.mp3)");
    static const std::regex poster(R"(/(?:affiches/Video|images/edito)/(\d{1,9}_OR\.jpg))");
    static const std::regex facebookPicture(R"(/images_fb/picture_fb_(\d{1,32})_\d{1,4}_\d{1,4}\.jpeg)");
    std::smatch parts;
    if (std::regex_match(urlPath, parts, excerpt))
        if (const Track* track = _catalogue.track(parts.str(1)))
            return _options.media / "tunes" / (track->tune->key + ".mp3");
    if (std::regex_match(urlPath, parts, poster))
        return _options.media / "affiches/192" / parts.str(1);
    if (std::regex_match(urlPath, parts, facebookPicture))
        return fileUnder(_options.media, facebookPicturePath(parts.str(1)));
    if (urlPath == "/config/settings/velmora/android.json")
        return _options.site / "config/settings/android.json";
    if (urlPath == "/config/translation/android.csv")
        return _options.translations;
    return {};
}

std::string facebookPicturePath(const std::string& facebookId) {
    int index = 0;
    for (const unsigned char digit : facebookId)
        index = (index * 10 + digit % 16) % Catalogue::avatarCount;
    return "/images/avatars/" + std::to_string(Catalogue::firstAvatar + index) + ".jpg";
}

} // namespace server
