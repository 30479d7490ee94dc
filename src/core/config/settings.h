/*
 * Holds the configuration as static members of one class, nested by subject, so the whole program
 * shares it and no instance is needed. Plain public fields start at their default and are
 * overwritten in place. Values with a getter and a setter keep an override in a private static
 * and, while that is unset, fall back on a packaged value, an address or folder built here, or a
 * rule. Writing a field tells nobody; only setDebug raises an event.
 */
#pragma once

#include "core/config/parameters.h"
#include "core/config/provider_type.h"
#include "core/config/scene_rule.h"
#include "core/config/template_type.h"
#include "platform/time/event.h"

#include <QStringList>
#include <QVersionNumber>

#include <optional>

// The configuration tree. Each layer holds over the one before: the defaults below, the packaged parameters, the
// server's settings file (SettingsManager), the launch options.
class Settings {
public:
    // Reads the packaged assets and takes the launch options. False, after Application::fail, when one is unreadable.
    static bool Init();

    // The build.
    static QVersionNumber version();
    // Major, minor and build.
    static QString VERSION();
    // The debug launch option forces Dev, whatever the packaged settings name, and so also selects
    // the Dev side of the per-environment parameters.
    static Env ENV();
    static bool prod() { return ENV() == Env::Prod; }
    static bool debug();
    static void setDebug(bool debug);
    // Carries debug() as it stands after the setter, and is raised at each setDebug call, even
    // when nothing changed.
    static inline Event<bool> OnDebugChanged;
    // Unless set, verbose everywhere but in production.
    static bool CnxVerbose() { return _cnxVerbose.value_or(!prod()); }
    static void setCnxVerbose(bool verbose) { _cnxVerbose = verbose; }

    static const Parameters& parameters();
    static QString projectName() { return parameters().projectName; }
    static QString appName() { return parameters().appName.in(ENV()); }
    static QString bundleIdentifier() { return parameters().bundleIdentifier.in(ENV()); }
    static QString displayVersion() { return parameters().version.main; }
    static QString ContactEmail() { return parameters().contactEmail; }
    static QString segmentId();
    // Has to come before the first settingsFileUrl() read to choose its folder, because that
    // address is kept. An empty id restores the packaged one at the next read.
    static void setSegmentId(const QString& id) { _segmentId = id; }
    // The optional keeps a served false apart from no answer, so false can override a packaged
    // true.
    static bool enableHumlark() { return _enableHumlark.value_or(parameters().enableHumlark); }
    static void setEnableHumlark(bool enable) { _enableHumlark = enable; }

    // Addresses. One that has a setter is worked out at its first read and kept, even if its source changes later.
    static inline QString urlProtocol = "http://";
    // Names files on the server: "android" gives settings/android.json, localization/android.json
    // and translation/android.csv.
    static inline QString platformName = "android";
    static inline QString NomServeur = "serveur.php";
    // Forms the default music folder: "mp3" gives "musiques/mp3_80/". Once that folder has been
    // read, a new format no longer changes it.
    static inline QString audioFormat = "mp3";

    static QString baseUrl();
    // Under a server named at launch, an address that does not start with it is dropped at the
    // next read. The setters that follow, down to setFacebookPictureUrl, behave the same.
    static void setBaseUrl(const QString& url) { _baseUrl = url; }
    static QString MasterURL();
    // Once read, this address does not follow a later setBaseUrl. Setting it to empty has it
    // rebuilt from the new base.
    static void setMasterURL(const QString& url) { _masterUrl = url; }
    static QString storeLinkUrl();
    static void setStoreLinkUrl(const QString& url) { _storeLinkUrl = url; }
    static QString deezerAuthUrl();
    static void setDeezerAuthUrl(const QString& url) { _deezerAuthUrl = url; }
    static QString facebookPictureUrl();
    static void setFacebookPictureUrl(const QString& url) { _facebookPictureUrl = url; }
    // May hold "{lang}".
    static QString storeUrl();
    static void setStoreUrl(const QString& url) { _storeUrl = url; }

    // Worked out at each read, as are the addresses built on it below, so they follow urlProtocol
    // and platformName. settingsFileUrl is the exception, being kept.
    static QString fileServerUrl();
    static QString settingsUrl() { return fileServerUrl() + "config/"; }
    static QString settingsFileUrl();
    static void setSettingsFileUrl(const QString& url) { _settingsFileUrl = url; }
    static QString paysLangueFileUrl() { return settingsUrl() + "localization/" + platformName + ".json"; }
    static QString translationFileUrl() { return settingsUrl() + "translation/" + platformName + ".csv"; }
    static QString RepertoireImagesEdito() { return fileServerUrl() + "images/edito/"; }
    static QString RepertoireJSONEdito() { return fileServerUrl() + "files/edito/"; }
    static QString RepertoireAvatarsFB() { return fileServerUrl() + "images_fb/"; }

    // Folders, relative to the file server.
    static QString RepertoireMusiques();
    static void setRepertoireMusiques(const QString& folder) { _repertoireMusiques = folder; }
    static inline QString RepertoireIconesPlaylists = "images/playlists/";
    static inline QString RepertoireIconesAvatars = "images/avatars/";
    static inline QString RepertoireAffichesFilms = "affiches/192/";
    // Has no key in the settings file, unlike the folders above.
    static inline QString RepertoireFiles = "files/";

    // The game. Times are in seconds.
    static inline QStringList allowedProviderIds{"1", "4"};
    static inline int answerTime = 30;
    static inline int pulseTime = 9;
    static inline int maxMyMatches = 30;
    static inline int maxWaitingMatches = 10;
    static inline int maxWaitingMatchesPerPage = 10;
    static inline float fadeTime = 3;
    static inline float scoreIncrementTime = 1;
    static inline float topBarScrollingTime = 30;
    // A served value passes through servedTimeout, so 0, a negative number or one above
    // LongestTimeout becomes 60. A direct write has no such check.
    static inline float timeout1 = 5;
    static inline float timeout2 = 10;
    // The settings file's time-outs, in seconds, are no longer than this.
    static constexpr float LongestTimeout = 60;
    // Neither this nor avecRecents has a key in the settings file.
    static inline bool avecAffinite = true;
    static inline bool avecRecents = false;
    static inline int nbJoueurParPageAffinite = 3;
    static inline int seuilAffinite = 1;
    static inline int nbMessagesGagne = 5;
    static inline int nbMessagesPerdu = 2;
    static inline bool hideMobileInput = true;
    static inline bool requestResultsOnFirstTurn = true;
    static inline bool displayMovieBadge = false;
    static inline bool resultsAutoOpen = true;
    static inline int nbPlaylistFavori = 3;
    static inline bool Sauvegarde = true;
    static inline int DureePauseMax = 10;
    // 86400 seconds are one day: 24 * 60 * 60.
    static inline int DureeLonguePauseMax = 86400;
    static inline bool doCnxApresPause = false;
    static inline bool scheduleForAllMovies = false;
    static inline bool recycleMemory = false;

    static constexpr bool ANDROID_IMMERSIVE_MODE = false;
    static constexpr auto DISPLAY_OPPONENT_AVATAR_NAME = "Settings.DisplayOpponentAvatar";

    struct Star {
        static inline int pieces = 40;
        static inline int start = 3;
        static inline int gain = 1;
        // No key in the settings file sets this one, whereas pieces, start and gain have theirs.
        static inline int nbStars = 5;
    };

    struct Gain {
        static inline int win = 15;
        static inline int lose = 5;
    };

    struct Tarifs {
        static inline int prix5050 = 60;
    };

    struct Facebook {
        static inline int NbMaxFriends = 50;
        static inline int NbMaxFriendsPerPage = 50;
        static inline int NbMaxInvitableFriends = 5000;
        static QString ShareURL();
        static void setShareURL(const QString& url) { _shareUrl = url; }
        static QString pageUrl() { return parameters().facebook.pageUrl; }
        static inline QString ShareLigne1;
        static inline QString ShareLigne2;
        static inline QString invitable;
        static inline int AvatarSize = 64;
        static inline int AvatarBigSize = 400;
        // The settings file calls this one "DateNaiss".
        static inline bool avecDateNaiss = true;
    };

    // Answer times are in hundredths of a second.
    struct Scoring {
        static inline int seuil = 200;
        static inline int scoreSeuil = 1800;
        static inline float bonus = 7;
        static inline float malus = 1.2F;
        // A served list replaces this one whole and may be of another length, so take the length
        // from the list, not from these six entries.
        static inline QList<int> bonusConsecutif{0, 0, 300, 300, 600, 900};
        static inline int minimum = 150;
    };

    struct BannersSettings {
        // "template" in the settings file.
        static inline TemplateType templateType = TemplateType::AdOnTop;
        static inline bool reducePromo = true;
        // Served rules are merged in: a scene they name is added or replaced, the others keep
        // their rule. A scene may be absent from the map.
        static QMap<QString, SceneRule> sceneRules;
        static inline float adAreaHeight = 95;
    };

    struct Advertising {
        static int network();
        // -1 is kept for "not read yet", so setting it restores the packaged network at the next
        // read.
        static void setNetwork(int network) { _network = network; }
        static inline int interstitialRate = 4;
        static inline int videoRate = 5;
        static inline bool testMediation = false;
        static inline bool resetInterstitiel = true;

        struct AdMob {
            static QString BannerId() { return parameters().advertising.admob.bannerId.android; }
            static QString InterstitialId() { return parameters().advertising.admob.interstitialId.android; }
        };

        struct Facebook {
            static constexpr auto BannerId = "leitmotif-banner";
            static constexpr auto InterstitialId = "leitmotif-interstitial";
            // The server's value is taken only when above 0; otherwise this stays.
            static inline int bannerScreenSizeEdge = 620;
        };
    };

    struct Solo {
        static inline bool enabled = true;
        static inline int matchesOffered = 21;
        static inline int matchPrice = 15;
        static inline int maxMatches = 5;
    };

    struct Account {
        static inline int minPseudoCar = 1;
        static inline int maxPseudoCar = 20;
        static inline int minPassCar = 5;
        static inline int maxPassCar = 20;
    };

    struct Messagerie {
        static inline bool enableModule = true;
        static inline bool enableTranslationFeature = true;
        static inline int messageCharacterLimit = 140;
        static inline int maxMessagesDisplayed = 40;
        static inline float NbSecondes = 10;
        // The translation service and its key come with the settings file.
        static inline QString GoogleTradURL;
        static inline QString googleTranslateKey;
        static inline int quotaTrad = 0;
        static inline int prixTrad = 0;
    };

    struct Classement {
        static inline bool enableModule = true;
        static inline int nbJoueursPerPage = 50;
        static inline int nbLastAdversaires = 50;
        static inline int nbDefiMin = 5;
    };

    struct Music {
        static inline int tracksPerPage = 25;
        // -1 lists everyone.
        static inline int maxPeople = -1;
        static inline bool sortTracks = true;
    };

    struct Playlists {
        // In minutes.
        static inline int reloadDelay = 30;
        static inline bool randomize = true;
    };

    // Written by the login answer.
    struct ServerParameters {
        static inline int recentUser = 30;
        static inline int beginnerUser = 20;
        static inline int playlistsTopSpace = 4;
    };

    struct Audio {
        // Writing the field alone does not reach a running AudioManager; the settings file goes
        // through a setter that does both.
        static inline float sfxVolume = 0.5F;
        // A negative duration plays the whole excerpt.
        static inline int musicQuizDuration = 30;
        static inline int movieDetailDuration = -1;
        // A served provider of 0 is ProviderType::None and so turns streaming off; a number
        // outside the enum is ignored and changes nothing.
        static bool streaming() { return Streaming::provider != ProviderType::None; }

        struct Streaming {
            static inline ProviderType provider = ProviderType::Deezer;
            static inline bool checkUrls = false;
            static inline float shortTimeout = 6;
            static inline float longTimeout = 12;
            static bool iTunesEnabled() { return provider == ProviderType::Apple; }
        };
    };

    struct Edito {
        // Only the launch option switches it on.
        static inline bool enableModule = false;
        static inline bool displayOnStart = false;
        static inline int eventNumber = 2;
        static inline int ostNumber = 2;
        static inline int favoriteNumber = 2;
        static inline int topLikeNumber = 3;
        static inline int maxTracksTopLike = 25;
    };

    struct Interstitials {
        static inline bool enableModule = true;
        static inline int gameDisplayTimes = 2;
    };

    // QVersionNumber compares part by part as numbers, so 1.9.0 comes before 1.17.0, which a text
    // comparison would reverse.
    struct Translation {
        // A later application version downloads the translation file.
        static inline QVersionNumber translationVersion{1, 17, 0};
        static inline bool forceDownloadFile = false;
    };

    struct Notifications {
        static inline bool enableModule = true;
        static inline bool displayBadgeNumber = true;
        // Android has no flag of its own in the parameters: an empty sender id for the current
        // environment means off. iOS has a flag per environment.
        static bool androidNotificationsEnabled() { return !parameters().gcmSenderId.in(ENV()).isEmpty(); }
        static bool iosNotificationsEnabled() { return parameters().iosNotifications.in(ENV()); }
    };

private:
    // Three states each: unset falls through to the next source, while true and false both
    // override it.
    static inline std::optional<bool> _debug, _cnxVerbose, _enableHumlark;
    // An empty text means not yet worked out or set, so a setter cannot hold one of these at
    // empty.
    static inline QString _segmentId, _baseUrl, _masterUrl, _storeLinkUrl, _deezerAuthUrl, _facebookPictureUrl;
    static inline QString _storeUrl, _settingsFileUrl, _repertoireMusiques, _shareUrl;
    static inline int _network = -1;
};
