/*
 * Turns the packaged YAML text into one Parameters value, built at the first request and shared
 * from then on. The text becomes a JSON tree, Node walks it by key, and read copies what it finds
 * into the structure. Absence and error part ways here: an absent place gives an empty value,
 * while one of the wrong kind throws, which parse turns into an empty result. The version
 * placeholders are filled last.
 */
#include "core/config/project_parameters.h"

#include "core/config/settings.h"
#include "platform/data/resources.h"
#include "platform/data/yaml.h"
#include "platform/device/application.h"

namespace {

// A place in the document. One that the text does not give reads as empty; one of the wrong kind throws.
class Node {
public:
    // A JSON null counts as absent, so it reads the same as a key left out.
    explicit Node(const Json* value) : _value(value && !value->is_null() ? value : nullptr) {}

    explicit operator bool() const { return _value != nullptr; }

    // An empty node gives another empty node, so a chain such as root["facebook"]["pageUrl"] needs
    // no check when "facebook" is absent. Indexing into a text throws.
    Node operator[](const char* key) const {
        require(!_value || _value->is_object());
        return Node(_value ? member(*_value, key) : nullptr);
    }

    QString text() const {
        require(!_value || _value->is_string());
        return _value ? textOf(*_value) : QString();
    }

    // Reads through text(), so the parsed value must be a JSON string: "True" gives true, "yes"
    // throws, absent gives false.
    bool boolean() const {
        const QString word = text().toLower();
        require(!_value || word == "true" || word == "false");
        return word == "true";
    }

    // The check comes first because toInt() turns bad text into 0 without a word, and 0 is also
    // what an absent number gives.
    int integer() const {
        require(!_value || intOf(*_value));
        return text().toInt();
    }

    Parameters::Platform platform() const { return {(*this)["android"].text(), (*this)["ios"].text()}; }
    StringEnvironment texts() const { return perEnvironment(&Node::text); }
    BoolEnvironment booleans() const { return perEnvironment(&Node::boolean); }

private:
    template <class T>
    PerEnvironment<T> perEnvironment(T (Node::*read)() const) const {
        return {((*this)["develop"].*read)(), ((*this)["test"].*read)(), ((*this)["master"].*read)()};
    }

    static void require(bool rightKind) {
        if (!rightKind)
            throw std::invalid_argument("A parameter is of the wrong kind.");
    }

    // Borrowed from the parsed document, which must outlive each Node.
    const Json* _value;
};

Parameters read(const Node& root) {
    Parameters p;
    const Node admob = root["advertising"]["admob"];
    p.advertising.admob.bannerId = admob["bannerId"].platform();
    p.advertising.admob.interstitialId = admob["interstitialId"].platform();
    p.advertising.admob.androidAppId = admob["androidAppId"].texts();
    p.advertising.admob.iOSAppId = admob["iOSAppId"].texts();
    p.advertising.network = root["advertising"]["network"].integer();
    p.appLink = root["appLink"].text();
    p.appName = root["appName"].texts();
    p.bundleIdentifier = root["bundleIdentifier"].texts();
    p.contactEmail = root["contactEmail"].text();
    p.enableHumlark = root["enableHumlark"].boolean();
    p.facebook.appId = root["facebook"]["appId"].texts();
    p.facebook.pageUrl = root["facebook"]["pageUrl"].text();
    p.facebook.shareUrl = root["facebook"]["shareUrl"].text();
    p.gcmSenderId = root["gcmSenderId"].texts();
    p.googleAnalytics = root["googleAnalytics"].platform();
    p.iosNotifications = root["iosNotifications"].booleans();
    p.iosTeamId = root["iosTeamId"].text();
    p.projectName = root["projectName"].text();
    p.publisherName = root["publisherName"].text();
    p.segmentId = root["segmentId"].text();
    p.serverUrns.file = root["serverUrns"]["file"].texts();
    p.serverUrns.web = root["serverUrns"]["web"].texts();
    p.storeLinks = root["storeLinks"].platform();
    p.urlScheme = root["urlScheme"].text();
    p.version.android = root["version"]["android"].integer();
    p.version.ios = root["version"]["ios"].text();
    p.version.main = root["version"]["main"].text();
    return p;
}

} // namespace

const Parameters& ProjectParameters::GetParameters() {
    // The initialiser must not reach GetParameters() again, since re-entering a static's
    // initialisation is undefined. Settings::VERSION() keeps to that: it reads the game settings,
    // not these parameters.
    static const Parameters parameters = [] {
        const auto parsed = parse(Resources::text("parameters").value_or(""), Settings::VERSION());
        if (!parsed)
            Application::fail("The packaged project parameters are missing or unreadable.");
        return parsed.value_or(Parameters());
    }();
    return parameters;
}

std::optional<Parameters> ProjectParameters::parse(const QString& yaml, const QString& version) {
    const auto document = parseYaml(yaml);
    const Node root(document ? &*document : nullptr);
    try {
        // Only presence is tested here; a version text of the wrong kind throws later, in read.
        if (!root["version"]["main"] || !root["version"]["ios"])
            return {};
        Parameters parameters = read(root);
        // A text without the placeholder stays as it is.
        parameters.version.main.replace("{version}", version);
        parameters.version.ios.replace("{version}", version);
        return parameters;
    } catch (const std::invalid_argument&) {
        return {};
    }
}
