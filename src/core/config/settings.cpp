/*
 * Works out the settings that have more than one source, choosing between the launch options, a
 * value set at run time and the packaged assets. Init reads the assets early, so that its result
 * tells of a failure. Getters built on cached keep their first result in a private static, where
 * empty means not yet set. A server named at launch takes the place of the packaged hosts and
 * holds the kept addresses under it.
 */
#include "core/config/settings.h"

#include "core/config/game_settings.h"
#include "core/config/project_parameters.h"
#include "core/util/version_extensions.h"
#include "platform/device/application.h"
#include "platform/device/launch_options.h"

namespace {

const GameSettings& gameSettings() {
    static const GameSettings settings = [] {
        if (const auto* asset = GameSettings::instance())
            return *asset;
        Application::fail("The packaged game settings are missing or unreadable.");
        return GameSettings();
    }();
    return settings;
}

// The server named at launch, with its final slash; empty when none was.
QString chosenServer() {
    const QString& server = LaunchOptions::current().server;
    // Callers append paths directly, so a missing slash is added; an empty text stays empty, which
    // stands for no choice.
    return server.isEmpty() || server.endsWith('/') ? server : server + '/';
}

QString hostUrl(const StringEnvironment& urns) {
    const QString server = chosenServer();
    // The launch server is used as given, without urlProtocol, and stands for both the web and the
    // file host.
    return server.isEmpty() ? Settings::urlProtocol + urns.in(Settings::ENV()) : server;
}

QString cached(QString& value, const QString& initial) {
    // Setting a kept value to empty therefore brings its default back at the next read.
    if (value.isEmpty())
        value = initial;
    return value;
}

// An address may move within the server named at launch, but not away from it.
QString cachedAddress(QString& address, const QString& initial) {
    // With no launch server the prefix is empty and each address passes. With one, an address
    // outside it is cleared and then replaced by initial, even if a setter gave it.
    if (!address.startsWith(chosenServer()))
        address.clear();
    return cached(address, initial);
}

} // namespace

QMap<QString, SceneRule> Settings::BannersSettings::sceneRules{
    {"GameLoading", SceneRule::noPromoRule},  {"EditoSummary", SceneRule::noPromoRule},
    {"EditoOST", SceneRule::noPromoRule},     {"EditoEvents", SceneRule::noPromoRule},
    {"EditoTopLike", SceneRule::noPromoRule}, {"GameTournamentResults", SceneRule::noPromoRule},
    {"GameQuiz", SceneRule::noPromoRule},     {"GameQuizResults", SceneRule::noPromoRule},
    {"MusicPartner", SceneRule::noPromoRule},
};

bool Settings::Init() {
    const auto& options = LaunchOptions::current();
    if (options.server.contains("://"))
        urlProtocol = options.server.section("://", 0, 0) + "://";
    Edito::enableModule |= options.editorial;
    // Reading the parameters also reads the game settings, through Settings::VERSION(), so both
    // assets are checked.
    parameters();
    return !Application::exitStatus();
}

QVersionNumber Settings::version() {
    return gameSettings().version;
}

QString Settings::VERSION() {
    return VersionExtensions::GetVersionString(version());
}

Env Settings::ENV() {
    return LaunchOptions::current().debug ? Env::Dev : gameSettings().env;
}

bool Settings::debug() {
    return LaunchOptions::current().debug || _debug.value_or(gameSettings().debug);
}

void Settings::setDebug(bool debug) {
    _debug = debug;
    // Raises the value in force, not the argument: under the debug launch option setDebug(false)
    // raises true.
    OnDebugChanged.raise(Settings::debug());
}

const Parameters& Settings::parameters() {
    return ProjectParameters::GetParameters();
}

QString Settings::segmentId() {
    return cached(_segmentId, parameters().segmentId);
}

QString Settings::baseUrl() {
    return cachedAddress(_baseUrl, hostUrl(parameters().serverUrns.web));
}

QString Settings::MasterURL() {
    // baseUrl() runs on each call, so reading this address also fixes the base address.
    return cachedAddress(_masterUrl, baseUrl() + "serveur/");
}

QString Settings::storeLinkUrl() {
    return cachedAddress(_storeLinkUrl, baseUrl() + "consulte_lien.php");
}

QString Settings::deezerAuthUrl() {
    return cachedAddress(_deezerAuthUrl, baseUrl() + "connexion_deezer.php");
}

QString Settings::facebookPictureUrl() {
    return cachedAddress(_facebookPictureUrl, baseUrl() + "getAvatar.php");
}

QString Settings::storeUrl() {
    return cached(_storeUrl, parameters().storeLinks.android);
}

QString Settings::fileServerUrl() {
    // Not kept, so a served urlProtocol takes effect at the next read.
    return hostUrl(parameters().serverUrns.file);
}

QString Settings::settingsFileUrl() {
    const QString folder = segmentId() == "velmora" ? segmentId() + '/' : QString();
    return cachedAddress(_settingsFileUrl, settingsUrl() + "settings/" + folder + platformName + ".json");
}

QString Settings::RepertoireMusiques() {
    return cached(_repertoireMusiques, "musiques/" + audioFormat + "_80/");
}

QString Settings::Facebook::ShareURL() {
    return cached(_shareUrl, parameters().facebook.shareUrl);
}

int Settings::Advertising::network() {
    // -1 means not yet read.
    if (_network == -1)
        _network = parameters().advertising.network;
    return _network;
}
