/*
 * Lets a seeded monkey loose on the game under three kinds of trouble: a failing server, damaged
 * answers, and extreme settings. Each run sets up its trouble, calls letLoose(), then
 * expectAWayOn(), which ends the trouble and checks that the player still has something to do. The
 * seed picks the way of logging in, the moves and the faults. A last test opens every scene
 * directly from the lobby.
 */
#include "robustness/monkey.h"

#include "core/app/scenes.h"
#include "core/ui/popup/popup_manager.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "robustness/mutation.h"
#include "support/journey_test.h"
#include "support/screen_audit.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;

namespace {

constexpr int Moves = 220;

// Whatever happens, nothing may crash, throw, warn or hang, and once the server is well again the player can go on.
class MonkeyRun : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    using Trouble = std::function<void(Relay::Exchange&, std::mt19937&)>;

    // The settings are changed before the server starts, and the relay is put in front of it
    // afterwards.
    MonkeyRun() {
        options.editorial = true;
        server.changeSettings({{"Interstitials", {{"enableModule", true}}}});
        server.start({"--seed", QString::number(GetParam())});
        useRelay();
    }

    // The trouble that a request meets depends on the seed and the request alone, not on who was quicker.
    void causeTrouble(const Trouble& trouble) {
        relay->setHandler([trouble, seed = GetParam()](Relay::Exchange& exchange) {
            // Each exchange gets a fresh generator built from the seed, a checksum of the
            // request's name and its repeat number. The order of arrival therefore changes
            // nothing, while a repeated request can still meet another fate.
            std::seed_seq source{seed, int(qChecksum(exchange.name.toUtf8())), exchange.repeat};
            std::mt19937 random(source);
            trouble(exchange, random);
        });
    }

    void logIn() {
        // Seeds 0, 1 and 2 give a guest, a registered account and a Facebook login, and seed 3
        // starts over with a guest.
        if (GetParam() % 3 == 0)
            loginAsGuest();
        else if (GetParam() % 3 == 1)
            registerAccount();
        else
            loginWithFacebook();
    }

    void letLoose() {
        Monkey monkey(*driver, GetParam());
        monkey.play(Moves);
        std::cout << "Visited: " << monkey.scenesVisited.values().join(' ').toStdString() << '\n';
    }

    void expectAWayOn() {
        // The trouble must stop and the normal patience return first, otherwise a game that
        // recovers well could still look stuck.
        relay->setHandler({});
        driver->transferPatience = Driver::DefaultTransferPatience;
        const auto canGoOn = [&] {
            driver->wait(0.5);
            driver->render();
            // A visible loader counts as waiting only if no popup lies open and time is running,
            // since a popup may offer the way on and a paused game is not loading.
            const bool waiting = driver->shows("loader") && !PopupManager::isOpen && Clock::timeScale() > 0;
            // The advertising banner and the bare click area do not count, as a screen offering
            // nothing else would leave the player stuck.
            const auto isOwn = [](const SeenItem& control) {
                return control.enabled && control.name != "adBanner" && control.name != "PointerClickEvent";
            };
            return driver->shows("tutorial") || (!waiting && std::ranges::any_of(reachableControls(), isOwn));
        };
        // Each check waits half a second first, and the 91st failed one ends the test, so the game
        // has about 45 seconds to recover.
        for (int attempts = 0; !canGoOn(); ++attempts)
            ASSERT_LT(attempts, 90) << "stuck in " << driver->scene().toStdString();
    }
};

Json everyNumberSetTo(int number) {
    // The first text is a JSON pointer to the group, where an empty one means the root and
    // "/Audio/Streaming" a group within a group. The second lists the keys, separated by spaces.
    const std::pair<std::string, const char*> groups[] = {
        {"", "answerTime pulseTime maxMyMatches maxWaitingMatches maxWaitingMatchesPerPage fadeTime "
             "topBarScrollingTime nbMessagesGagne nbMessagesPerdu DureePauseMax DureeLonguePauseMax "
             "nbJoueurParPageAffinite seuilAffinite nbPlaylistFavori scoreIncrementTime"},
        {"/Star", "pieces start gain"},
        {"/Gain", "win lose"},
        {"/Tarifs", "prix5050"},
        {"/Facebook", "NbMaxFriends NbMaxInvitableFriends AvatarSize AvatarBigSize NbMaxFriendsPerPage"},
        {"/Scoring", "seuil scoreSeuil bonus malus minimum"},
        {"/BannersSettings", "adAreaHeight"},
        {"/Advertising", "interstitialRate videoRate"},
        {"/Solo", "matchesOffered matchPrice maxMatches"},
        {"/Messagerie", "messageCharacterLimit maxMessagesDisplayed NbSecondes quotaTrad prixTrad"},
        {"/Classement", "nbJoueursPerPage nbDefiMin nbLastAdversaires"},
        {"/Music", "tracksPerPage maxPeople"},
        {"/Playlists", "reloadDelay"},
        {"/Audio", "sfxVolume musicQuizDuration movieDetailDuration"},
        {"/Audio/Streaming", "shortTimeout longTimeout"},
        {"/Edito", "eventNumber ostNumber favoriteNumber topLikeNumber maxTracksTopLike"},
        {"/Interstitials", "gameDisplayTimes"},
    };
    Json settings;
    for (const auto& [group, keys] : groups)
        for (const QString& key : QString(keys).split(' '))
            settings[Json::json_pointer(group)][key.toStdString()] = number;
    return settings;
}

} // namespace

TEST_P(MonkeyRun, WithAServerThatIsSlowSilentFailingOrExpiringLogins) {
    logIn();
    // Patience is lowered only once logged in, so the login itself runs under normal conditions.
    driver->transferPatience = 100ms;
    causeTrouble([](Relay::Exchange& exchange, std::mt19937& random) {
        // Of 40 fates, 0 is a server error, 1 an answer an hour late and 2 to 4 an error body, for
        // posts only; a file with one of those is simply forwarded. The rest go through, but 36 to
        // 39 take 150 ms, which is longer than the patience of 100 ms.
        const auto fate = random() % 40;
        if (fate == 0)
            exchange.status = 500;
        else if (fate == 1)
            exchange.delay = 1h;
        else if (fate <= 4 && exchange.isPost)
            exchange.body = fate == 2 ? R"({"err_ge": 3})" : R"({"err_ge": 2})";
        else
            exchange.forward();
        if (fate >= 36)
            exchange.delay = 150ms;
    });
    letLoose();
    expectAWayOn();
}

TEST_P(MonkeyRun, WithDamagedAnswersAndFiles) {
    const auto damageOneIn = [](unsigned posts, unsigned files) {
        return [=](Relay::Exchange& exchange, std::mt19937& random) {
            // The real answer has to be fetched first, as there is no body to damage before that.
            exchange.forward();
            if (random() % (exchange.isPost ? posts : files) == 0)
                exchange.body = mutated(exchange.body, random);
        };
    };
    // The picture decoders rightly complain.
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
    server.changeSettings({{"Translation", {{"version", "1.0.0"}}}});
    // The trouble is set before the game starts, so the files and answers of the start-up are hit
    // as well: about one post in 4 and one file in 3.
    causeTrouble(damageOneIn(4, 3));
    start();
    letLoose();
    expectAWayOn();
}

TEST_P(MonkeyRun, WithSettingsThatAreZeroNegativeOrHuge) {
    // The seed modulo 4 picks the value, so seed 2 sets every listed number to -1. This must
    // happen before logIn(), or the game would have started with the usual settings.
    server.changeSettings(everyNumberSetTo(std::array{INT_MAX, 0, -1, INT_MIN}[GetParam() % 4]));
    options.debug = true;
    logIn();
    EXPECT_FALSE(logged("Settings file:")) << "the file must apply to its end";
    letLoose();
    expectAWayOn();
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, testing::ValuesIn(seeds(4)), testing::PrintToStringParamName());

// A promotion or a notice can name any scene, whatever the game is doing.
using AnyScene = JourneyTest;

TEST_F(AnyScene, CanBeOpenedWithNothingPreparedForIt) {
    registerAccount();
    for (const QString& scene : SceneManager::names()) {
        SCOPED_TRACE(scene.toStdString());
        Scenes::Load(scene, true);
        driver->wait(6);
        driver->render();
        // A scene without one reachable control would trap the player who was sent there.
        EXPECT_FALSE(reachableControls().isEmpty());
        // Going back to the lobby gives every scene the same starting point, so a failure does not
        // depend on the scene opened before.
        Scenes::Load("Lobby", true);
        driver->wait(1);
    }
}
