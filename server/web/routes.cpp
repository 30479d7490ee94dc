/*
 * Wires up the HTTP server. Reads are offered to the file server before routing, and what it
 * leaves goes through the routes in the order they were added. The game's post passes through
 * receivePost(), which collects the body, parses the form, hands it to answerPost() and returns
 * the JSON with a timing header. An exception that escapes a handler ends in reportFailure().
 */
#include "server/web/routes.h"

#include "server/api/post.h"
#include "server/api/validation.h"
#include "server/game/phrases.h"
#include "server/game/refusal.h"
#include "server/web/files.h"
#include "server/web/graph.h"
#include "server/web/library_pin.h"
#include "server/web/pages.h"
#include "server/web/request_frame.h"

#include <charconv>
#include <iostream>

namespace server {
namespace {

using Handled = httplib::Server::HandlerResponse;

// The limit is applied twice: as the library's own payload limit and in the count that
// receivePost() keeps while it reads.
constexpr std::size_t largestPost = RequestFrame::largestBody;

// Reads the body itself: the library refuses forms above 8 KiB, which a long list of opponents can reach.
void receivePost(Game& game, const Request& request, Response& response, const httplib::ContentReader& reader) {
    std::string body;
    const auto append = [&](const char* data, std::size_t size) {
        // Returning false makes the reader stop and fail, so a body one byte over the limit ends
        // in the 400 below, while one of exactly the limit passes.
        return body.append(data, size).size() <= largestPost;
    };
    // Multipart is tested first, so the reader is not run for such a form.
    if (request.is_multipart_form_data() || !reader(append)) {
        response.status = 400;
        return;
    }
    Request form;
    httplib::detail::parse_query_text(body, form.params);
    // A field that the form lacks reads as an empty string, so it is up to answerPost() to judge
    // what is missing.
    const Post post{form.get_param_value("dde"), form.get_param_value("idt"), form.get_param_value("token"),
                    form.get_param_value("idapp"), hostOf(request)};
    const PostAnswer answer = answerPost(game, post);
    // What every other post waits for, so that the time that each takes of it can be told from outside.
    char locked[32];
    // A count of 1500 becomes "1.500". No terminating null is written, so the string below is cut
    // at `written.ptr`.
    const auto written = std::to_chars(std::begin(locked), std::end(locked), answer.locked.count() / 1000.0,
                                       std::chars_format::fixed, 3);
    response.set_header("Server-Timing", "lock;dur=" + std::string(locked, written.ptr));
    response.set_content(answer.text, "application/json");
}

void translate(const Request& request, Response& response) {
    const std::string text = request.get_param_value("q");
    const std::string target = request.get_param_value("target");
    // The text must equal a known phrase exactly, in either language; there is no partial match.
    const auto phrase = std::ranges::find_if(
        housePhrases, [&](const Localized& known) { return text == known.english || text == known.french; });
    // This return also guards the code below, which dereferences `phrase`.
    if (request.get_param_value("key").empty() || phrase == housePhrases.end() || (target != "en" && target != "fr"))
        return sendJson(response, {{"error", {{"code", 400}, {"message", "No translation is known."}}}}, 400);
    nlohmann::ordered_json answer;
    answer["data"]["translations"].push_back({{"translatedText", phrase->in(languageOf(target))},
                                              {"detectedSourceLanguage", text == phrase->french ? "fr" : "en"}});
    sendJson(response, answer);
}

// The client gets only the status; the reason goes to the error stream. Rethrowing is how the type
// held by the pointer is told apart.
void reportFailure(const Request&, Response& response, std::exception_ptr failure) {
    response.status = 500;
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        std::cerr << "request failed: " << error.what() << std::endl;
    } catch (const Refusal& refusal) {
        std::cerr << "request failed: refusal " << static_cast<int>(refusal.error) << std::endl;
    }
}

} // namespace

void addRoutes(httplib::Server& http, Game& game, const Options& options) {
    // The handler below captures this by value, so it may end with the function. The game is held
    // by reference.
    const Files files(game.catalogue, options);
    http.set_payload_max_length(largestPost);
    http.set_exception_handler(reportFailure);
    // For GET and HEAD the overlay is tried first, then the plain files. Handled ends the request
    // here; Unhandled passes it on to the routes, as happens to every other method.
    http.set_pre_routing_handler([files](const Request& request, Response& response) {
        const bool isRead = request.method == "GET" || request.method == "HEAD";
        return isRead && (files.serveOverlay(request, response) || files.serve(request, response)) ? Handled::Handled
                                                                                                   : Handled::Unhandled;
    });

    // The declared type selects the overload that gets a content reader instead of a body already
    // read, and std::ref keeps the game from being copied.
    const httplib::Server::HandlerWithContentReader post = std::bind_front(receivePost, std::ref(game));
    http.Post(R"(/serveur/serveur\.php)", post);
    http.Get("/translate", translate);
    addGraphRoutes(http, game);
    addPageRoutes(http, game);
    // Last, as routes are tried in the order that they were added.
    http.Post(".*", readingTheForm([](const Request&, Response& response) { response.status = 404; }));
}

} // namespace server
