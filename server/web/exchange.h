#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>

// What the routes share.
namespace server {

using httplib::Request;
using httplib::Response;

// The host and port by which the client reached us, safe to put into an address.
std::string hostOf(const Request& request);

void sendJson(Response& response, const nlohmann::ordered_json& body, int status = 200);

// A route for posts that reads the form itself, whole as the intake let it come, into the request's values: on any
// other, the library would refuse a form above 8 KiB with an answer of its own.
httplib::Server::HandlerWithContentReader readingTheForm(httplib::Server::Handler handler);

// Replaces each {{name}} by its value.
std::string fillIn(std::string text, const std::map<std::string, std::string>& values);

} // namespace server
