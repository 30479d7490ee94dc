#include "server/web/graph.h"

#include "server/api/validation.h"
#include "server/store/secrets.h"
#include "server/web/files.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t mostFriends = 50;

// Answers with an error, and gives nothing, unless the access token is one that the stand-in makes.
std::optional<std::string> authenticate(const Request& request, Response& response) {
    const std::string prefix = "standin-";
    const std::string token = request.get_param_value("access_token");
    if (token.starts_with(prefix) && isFacebookId(token.substr(prefix.size())))
        return token.substr(prefix.size());
    sendJson(response, {{"error", {{"message", "Invalid access token."}, {"code", 190}}}}, 400);
    return std::nullopt;
}

Json person(const std::string& id, const std::string& name) {
    const auto space = name.find(' ');
    return {{"id", id},
            {"first_name", name.substr(0, space)},
            {"last_name", space == std::string::npos ? "" : name.substr(space + 1)}};
}

// The language that the game last told for this Facebook user, or else that of his system.
Language readerLanguage(Database& lookups, const std::string& id, const Request& request) {
    const auto known = lookups.run("SELECT french FROM players WHERE facebook_id = ?", {id});
    if (!known.empty())
        return known.front().integer(0) != 0 ? Language::French : Language::English;
    return request.get_header_value("Accept-Language").starts_with("fr") ? Language::French : Language::English;
}

// On one machine, everybody who uses Facebook is a friend of everybody else. Only what the game has committed is read,
// on a connection of its own, so that nobody's post waits for this.
Json friendsOf(Game& game, const std::string& id, const Request& request) {
    const std::scoped_lock lock(game.lookupMutex);
    const Language language = readerLanguage(game.lookups, id, request);
    Json friends = Json::array();
    for (const Row& row : game.lookups.run("SELECT facebook_id, name, house FROM players "
                                           "WHERE facebook_id != '' AND facebook_id != ? ORDER BY id LIMIT ?",
                                           {id, static_cast<std::int64_t>(mostFriends)})) {
        Player player;
        player.house = row.integer(2) != 0;
        player.name = row.text(1);
        const std::string name = nameSeenIn(player, language);
        Json& entry = friends.emplace_back(person(row.text(0), name));
        if (player.house) // the game would cut a last name "(house)" down to its bracket
            entry.update({{"first_name", name}, {"last_name", ""}});
    }
    return friends;
}

void sendProfile(Game& game, const Request& request, Response& response) {
    const auto id = authenticate(request, response);
    if (!id)
        return;
    if (request.get_param_value("fields") == "token_for_business")
        return sendJson(response, {{"id", *id}, {"token_for_business", game.businessToken(*id)}});
    Json profile = person(*id, request.get_param_value("name"));
    // Like a Facebook user who signed up with a phone number, he has no address to give.
    profile["friends"]["data"] = friendsOf(game, *id, request);
    sendJson(response, profile);
}

void sendPermissions(const Request& request, Response& response) {
    if (!authenticate(request, response))
        return;
    Json granted = Json::array();
    for (const char* permission : {"public_profile", "email", "user_birthday", "user_friends"})
        granted.push_back({{"permission", permission}, {"status", "granted"}});
    sendJson(response, {{"data", granted}});
}

void sendPicture(const std::string& id, const Request& request, Response& response) {
    const std::string url = "http://" + hostOf(request) + facebookPicturePath(id);
    const std::string redirect = request.get_param_value("redirect");
    if (redirect == "False" || redirect == "false")
        sendJson(response, {{"data", {{"url", url}}}});
    else
        response.set_redirect(url);
}

} // namespace

void addGraphRoutes(httplib::Server& http, Game& game) {
    http.Get("/graph/me/?", std::bind_front(sendProfile, std::ref(game)));
    http.Get("/graph/me/permissions", sendPermissions);
    http.Get(R"(/graph/(\d{1,32})/picture/?)",
             [](const Request& request, Response& response) { sendPicture(request.matches[1], request, response); });
    http.Get(R"(/getAvatar\.php)", [](const Request& request, Response& response) {
        sendPicture(request.get_param_value("idfb"), request, response);
    });
}

} // namespace server
