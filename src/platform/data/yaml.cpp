/*
 * Parses YAML and rebuilds the node tree recursively as JSON, turning the library's exceptions
 * into an empty result.
 */
#include "platform/data/yaml.h"

#include <yaml-cpp/yaml.h>

namespace {

Json toJson(const YAML::Node& node) {
    // Stays null for a node that is no scalar, sequence or map, such as an empty value.
    Json json;
    if (node.IsScalar()) {
        json = node.Scalar();
    } else if (node.IsSequence()) {
        json = Json::array();
        for (const auto& element : node)
            json.push_back(toJson(element));
    } else if (node.IsMap()) {
        json = Json::object();
        for (const auto& entry : node)
            json[entry.first.Scalar()] = toJson(entry.second);
    }
    return json;
}

} // namespace

std::optional<Json> parseYaml(const QString& text) {
    try {
        return toJson(YAML::Load(text.toStdString()));
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}
