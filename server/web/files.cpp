#include "server/web/files.h"

#include "server/web/file_rest.h"
#include "server/web/request_head.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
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

// A file that the server fills in is read whole, and none of the game's comes near this.
constexpr std::uint64_t largestFilledIn = 1 << 20;

std::uint64_t numberIn(std::string_view digits) {
    std::uint64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// The bytes to send of a body of that size, from the first up to the end: all of them, or the one range asked for,
// with its status and where it lies; none, with 416, for a range that starts past the end.
std::optional<std::pair<std::uint64_t, std::uint64_t>> partToSend(const Request& request, Response& response,
                                                                  std::uint64_t size) {
    const std::string asked = request.get_header_value(std::string(rangeField));
    if (asked.empty())
        return std::pair{std::uint64_t{0}, size};
    const std::string_view bounds = std::string_view(asked).substr(std::string_view("bytes=").size());
    const std::size_t dash = bounds.find('-');
    const std::string_view from = bounds.substr(0, dash);
    const std::string_view to = bounds.substr(dash + 1);
    const std::uint64_t first = from.empty() ? size - std::min(numberIn(to), size) : numberIn(from);
    const std::uint64_t end = from.empty() || to.empty() ? size : std::min(numberIn(to) + 1, size);
    if (first >= size) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return std::nullopt;
    }
    response.status = 206;
    response.set_header("Content-Range",
                        "bytes " + std::to_string(first) + '-' + std::to_string(end - 1) + '/' + std::to_string(size));
    return std::pair{first, end};
}

// The part is read from the file a piece at a time as the peer takes it, and whatever he has not taken at once is left
// to the taker of the rest, if any, so that no answer holds a whole file.
void sendPiecesOf(const std::shared_ptr<const OpenFile>& file, std::uint64_t first, std::uint64_t end, const char* type,
                  Response& response) {
    const auto provide = [file, first](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        const std::uint64_t next = first + offset;
        if (RestTaker* taker = RestTaker::ofThisThread(); taker && taker->isHoldingBack()) {
            taker->take({.file = file, .next = next, .end = next + length});
            return false;
        }
        std::array<char, filePieceSize> piece;
        const ssize_t count =
            pread(file->descriptor(), piece.data(), std::min(length, piece.size()), static_cast<off_t>(next));
        return count > 0 && sink.write(piece.data(), static_cast<std::size_t>(count));
    };
    response.set_content_provider(end - first, type, provide);
}

std::string wholeOf(const OpenFile& file) {
    std::string content(file.size(), '\0');
    std::size_t read = 0;
    for (ssize_t count = 0; read < content.size(); read += static_cast<std::size_t>(count)) {
        count = pread(file.descriptor(), content.data() + read, content.size() - read, static_cast<off_t>(read));
        if (count <= 0)
            break;
    }
    content.resize(read);
    return content;
}

void send(const std::shared_ptr<const OpenFile>& file, const Request& request, Response& response) {
    const std::string extension = path(request.path).extension();
    const auto known = contentTypes.find(extension);
    const char* type = known == contentTypes.end() ? "application/octet-stream" : known->second.c_str();
    if (extension != ".json") {
        if (const auto part = partToSend(request, response, file->size()); part && part->second > part->first)
            sendPiecesOf(file, part->first, part->second, type, response);
        return;
    }
    if (file->size() > largestFilledIn)
        throw std::runtime_error(request.path + " is too large to be filled in");
    const std::string content = fillIn(wholeOf(*file), {{"server", "http://" + hostOf(request)}});
    if (const auto part = partToSend(request, response, content.size()))
        response.set_content(content.substr(part->first, part->second - part->first), type);
}

bool send(const path& file, const Request& request, Response& response) {
    const auto opened = OpenFile::open(file.c_str());
    if (opened)
        send(opened, request, response);
    return opened != nullptr;
}

} // namespace

bool Files::serveOverlay(const Request& request, Response& response) const {
    const auto file = OpenFile::open(fileUnder(_options.overlay, request.path).c_str());
    if (!file)
        return false;
    if (file->size() == 0)
        response.status = 404;
    else
        send(file, request, response);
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
