#include "server/api/handlers.h"
#include "server/api/names.h"
#include "server/api/validation.h"
#include "server/store/secrets.h"

namespace server::requests {
namespace {

constexpr int largestNoticeGain = 65535;

// Stores a field that was sent, once it has passed its check.
void edit(std::string& field, const Parameters& in, const char* key, bool (*valid)(const std::string&), Error error) {
    if (!in.has(key))
        return;
    require(valid(in.text(key)), error);
    field = in.text(key);
}

} // namespace

Json gold(Call& call, const Parameters& in) {
    const int credit = in.integer("credit");
    const int debit = in.integer("debit");
    // Nothing is sold here: the game's own milestone notices are the only source of a credit.
    const int mostCredit = in.text("libelle") == "interstitial_gain" ? largestNoticeGain : 0;
    require(debit >= 0 && credit >= 0 && credit <= mostCredit, Error::BadParameters);
    call.game.players.addGold(call.me.id, credit - debit);
    return {{"solde", digits(call.game.players.gold(call.me.id))}};
}

// The name follows Facebook, unless the player has an account of his own, whose name he chose. The e-mail and birth
// date can be edited in the game, so they are only filled in, and never with an address that another player holds.
Json facebookProfile(Call& call, const Parameters& in) {
    Player& me = call.me;
    const std::string initial = firstCharacters(cleanName(in.text("nom")), 1);
    const std::string name = cleanName(firstCharacters(cleanName(in.text("prenom")), longestPlayerName - 3)) +
                             (initial.empty() ? "" : ' ' + initial + '.');
    if (!me.facebookId.empty()) {
        if (me.passwordHash.empty() && isPlayerName(name))
            me.name = name;
        if (me.email.empty() && isEmail(in.text("email")) && !call.game.players.holderOf(in.text("email")))
            me.email = in.text("email");
        if (me.birthDate.empty() && isPastDate(in.text("dnaiss")))
            me.birthDate = in.text("dnaiss");
    }
    return {{"pseudo", me.name}, {"dnaiss", me.birthDate}, {"email", me.email}};
}

Json changeLanguage(Call& call, const Parameters& in) {
    call.me.language = languageOf(in.text("langue"));
    return noPayload();
}

Json changeCountry(Call& call, const Parameters& in) {
    edit(call.me.country, in, "code_pays", isCountryCode, Error::BadParameters);
    return noPayload();
}

// No push service stands behind this server, so the push choice is confirmed and not kept.
Json switches(Call& call, const Parameters& in) {
    if (in.has("msg"))
        call.me.messengerOn = in.flag("msg");
    return {{"notif", in.has("notif") ? digits(in.integer("notif")) : ""}};
}

Json editProfile(Call& call, const Parameters& in) {
    Player me = call.me;
    const auto holder = call.game.players.holderOf(in.text("email"));
    require(!holder || holder->id == me.id, Error::Email);
    edit(me.email, in, "email", isEmail, Error::Email);
    if (in.has("pseudo")) {
        me.name = cleanName(in.text("pseudo"));
        require(isPlayerName(me.name), Error::Name);
    }
    edit(me.birthDate, in, "dnaiss", isPastDate, Error::BirthDate);
    if (in.has("mdp")) {
        require(!me.passwordHash.empty() && isPasswordDigest(in.text("mdp")), Error::Password);
        me.passwordHash = hashPassword(in.text("mdp"));
        // Whoever learnt the old password is logged out with it.
        call.game.players.closeOtherSessions(me.id, call.token);
    }
    call.me = me;
    return noPayload();
}

Json optIn(Call& call, const Parameters& in) {
    call.me.optedIn = in.flag("optin");
    return noPayload();
}

Json streamingState(Call& call, const Parameters&) {
    return {{"connexion", call.me.streaming ? "2" : "0"}};
}

Json unlinkStreaming(Call& call, const Parameters&) {
    call.me.streaming = false;
    return noPayload();
}

} // namespace server::requests
