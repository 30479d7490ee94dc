#include "server/api/handlers.h"
#include "server/api/names.h"
#include "server/api/validation.h"
#include "server/store/secrets.h"

namespace server::requests {
namespace {

const Localized guestWord{"guest", "invité"};
const Localized defaultCountry{"US", "FR"};

Json welcomeNotice(const Call& call) {
    const std::string gift = digits(Players::startingGold);
    return {{"titre", call.say({"Welcome!", "Bienvenue !"})},
            {"texte", call.say({"Take your seat: a house player has already challenged you.",
                                "Prends place : un joueur maison t’a déjà lancé un défi."})},
            {"texte_gain", call.say({gift + " gold to get you started", gift + " pièces pour bien commencer"})},
            {"texte_bouton", call.say({"Let’s play", "C’est parti"})},
            {"action", "{}"}}; // no destination: the button closes the notice
}

// On a change of language, the game translates the word and keeps the last four characters.
std::string guestName(PlayerId id, Language language) {
    return guestWord.in(language) + digits(1000 + id % 9000);
}

Player newcomer(Call& call, const Parameters& in) {
    Player player = call.game.players.create(false);
    const Language language = languageOf(in.text("langue_jeu"));
    player.country = isCountryCode(in.text("code_pays")) ? in.text("code_pays") : defaultCountry.in(language);
    player.name = guestName(player.id, language);
    call.game.house.welcome(player.id);
    return player;
}

// The guest of this installation becomes the account, and so keeps his matches and his gold.
Player signUp(Call& call, const Parameters& in, const std::string& email) {
    require(isEmail(email), Error::Email);
    require(isPasswordDigest(in.text("mdp")), Error::Password);
    require(!call.game.players.holderOf(email), Error::Authentication);
    const auto guest = call.game.players.guestOf(in.text("idapp"));
    Player player = guest ? *guest : newcomer(call, in);
    player.guestKeyHash.clear();
    player.email = email;
    player.passwordHash = hashPassword(in.text("mdp"));
    player.avatar = digits(Catalogue::firstAvatar + (player.id - 1) % Catalogue::avatarCount);
    if (const std::string name =
            cleanName(firstCharacters(cleanName(email.substr(0, email.find('@'))), longestPlayerName));
        isPlayerName(name))
        player.name = name;
    return player;
}

Player accountHolder(Call& call, const Parameters& in) {
    const auto player = call.game.players.withEmail(in.text("email"));
    require(player && passwordMatches(player->passwordHash, in.text("mdp")), Error::Authentication);
    return player.value();
}

// The account of the session that signs in, unless it has a Facebook id already, or else the guest of this
// installation.
std::optional<Player> joinedByFacebook(Call& call, const Parameters& in) {
    if (call.loggedIn() && !call.me.house && call.me.facebookId.empty())
        return call.me;
    return call.game.players.guestOf(in.text("idapp"));
}

// The id is public: the business token that the Graph gave the game for this user is the proof. A Facebook user new
// here takes over the account he signs in from, or the guest of this installation as a sign-up does, so that his
// matches, gold and credentials are kept.
Player facebookUser(Call& call, const Parameters& in) {
    const std::string id = in.text("idfb");
    require(isFacebookId(id) && sameSecret(in.text("token_for_business"), call.game.businessToken(id)),
            Error::FacebookAccount);
    if (const auto known = call.game.players.named(id)) {
        require(!known->house, Error::FacebookAccount);
        return *known;
    }
    const auto joined = joinedByFacebook(call, in);
    Player player = joined ? *joined : newcomer(call, in);
    player.guestKeyHash.clear();
    player.facebookId = id;
    return player;
}

// A new guest's installation id is his only credential, so it is kept hashed.
Player guest(Call& call, const Parameters& in, std::string& installation) {
    if (const auto known = call.game.players.guestOf(in.text("idapp")))
        return *known;
    Player player = newcomer(call, in);
    installation = randomHex(16);
    player.guestKeyHash = fingerprint(installation);
    return player;
}

Player identify(Call& call, const Parameters& in, std::string& installation) {
    if (!in.text("email").empty() && !in.text("mdp").empty())
        return accountHolder(call, in);
    if (in.flag("invite"))
        return guest(call, in, installation);
    require(!in.text("idfb").empty(), Error::Authentication);
    return facebookUser(call, in);
}

// An installation keeps its id through account logins, so that its guest is still there afterwards.
Json enter(Call& call, const Parameters& in, const Player& player, const std::string& installation, bool signedUp) {
    Player& me = call.me = player;
    me.language = languageOf(in.text("langue_jeu"));
    if (!me.guestKeyHash.empty())
        me.name = guestName(me.id, me.language);
    const bool firstLogin = ++me.logins == 1;
    // The game greets an account that it has just created with a welcome of its own.
    if (firstLogin && !signedUp)
        call.notice = welcomeNotice(call);
    const Period period = call.game.calendar.current();
    return {{"token", call.game.players.openSession(me.id)},
            {"code_j", me.code},
            {"idapp", installation.empty() ? randomHex(16) : installation},
            {"pays", me.country},
            {"pays_titres", me.country},
            {"pseudo", me.name},
            {"nouveau", flag(firstLogin || signedUp)},
            {"email", me.email},
            {"avatar", me.avatar},
            {"msg_ok", flag(me.messengerOn)},
            {"optin", me.optedIn ? "O" : "N"},
            {"dnaiss", me.birthDate},
            {"periode_deb", formatTime(period.start)},
            {"periode_fin", formatTime(period.end)},
            {"tab_codes_avatar", me.avatar.empty() ? Json::array() : Json::array({me.avatar})},
            {"st_services", "deezer"},
            {"streaming", me.streaming ? "deezer" : ""},
            {"nb_cx", digits(me.logins)}};
}

} // namespace

Json logIn(Call& call, const Parameters& in) {
    const bool signingUp = in.text("type") == "inscrip";
    std::string installation = in.text("idapp");
    const Player player = signingUp ? signUp(call, in, in.text("email")) : identify(call, in, installation);
    return enter(call, in, player, installation, signingUp);
}

Json createAccount(Call& call, const Parameters& in) {
    const std::string name = cleanName(in.text("pseudo"));
    require(isPlayerName(name), Error::Name);
    Player player = signUp(call, in, in.text("mail"));
    player.name = name;
    return enter(call, in, player, in.text("idapp"), true);
}

// What follows in the batch no longer runs as him.
Json logOut(Call& call, const Parameters&) {
    call.game.players.closeSession(call.token);
    call.me = Player();
    return noPayload();
}

// A local server has no mail to send, and says so rather than claim it sent one.
Json forgottenPassword(Call& call, const Parameters& in) {
    require(call.game.players.withEmail(in.text("email")).has_value(), Error::Email);
    throw Refusal{Error::NoMail};
}

} // namespace server::requests
