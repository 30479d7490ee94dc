/*
 * Helpers between HTTP requests and the handlers that answer them: they check the host name, write
 * JSON, read posted forms and fill in templates. They keep no state between calls.
 */
#include "server/web/exchange.h"

#include "server/web/library_pin.h"

#include <regex>

namespace server {

std::string hostOf(const Request& request) {
    static const std::regex plainHost(R"([A-Za-z0-9.\-]+(:\d+)?)");
    const std::string host = request.get_header_value("Host");
    // The whole header must match: "example.org:8080" passes, while a missing header or one with a
    // slash gives 127.0.0.1.
    return host.size() < 256 && std::regex_match(host, plainHost) ? host : "127.0.0.1";
}

void sendJson(Response& response, const nlohmann::ordered_json& body, int status) {
    response.status = status;
    // Compact and pure ASCII; invalid UTF-8 becomes a replacement character, where the default
    // would throw.
    response.set_content(body.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace), "application/json");
}

httplib::Server::HandlerWithContentReader readingTheForm(httplib::Server::Handler handler) {
    return [handler = std::move(handler)](const Request& request, Response& response,
                                          const httplib::ContentReader& reader) {
        std::string body;
        if (!reader([&](const char* data, std::size_t size) { return body.append(data, size), true; })) {
            response.status = 400;
            return;
        }
        // The request is const, so the form's fields go into a copy.
        Request withForm = request;
        httplib::detail::parse_query_text(body, withForm.params);
        handler(withForm, response);
    };
}

std::string fillIn(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        const std::string mark = "{{" + name + "}}";
        // The search resumes after the inserted value, so a value containing its own mark cannot
        // loop for ever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace server
