/*
 * Turns Facebook's JSON into player data: the identity, the personal details and the two friend
 * lists. Friends are Player records of their own, made by readFriends and given their id through
 * setIDFB, which also starts the picture load when asked to. setAmisInvitables fills the list of
 * those who don't play yet, and renameFriends later corrects names in both lists. clearFacebook
 * undoes the identity at logout, while the record itself lives on.
 */
#include "model/players/player.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/json_fields.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/facebook/ks_facebook.h"

namespace {

// A friend who plays has his picture loaded at once. The invitable ones are many: theirs wait until they are shown.
PlayerList readFriends(const Json& page, bool invitable) {
    PlayerList friends;
    for (const Json& entry : listField(page, "data")) {
        const auto id = textField(entry, "id");
        const auto first = textField(entry, "first_name");
        const auto last = textField(entry, "last_name");
        // One incomplete entry costs only itself: it is logged and skipped, so the counts taken
        // from the result cover the friends kept.
        if (!id || !first || !last) {
            Log::Warn("Player", "Incomplete Facebook friend: " + writeJson(entry));
            continue;
        }
        QString url;
        if (invitable)
            readTextField(objectField(objectField(entry, "picture"), "data"), "url", url);

        const PlayerPtr player = PlayersManager::Create();
        player->setIDFB(*id, url, !invitable);
        player->setFirstNameLastName(*first, *last);
        // The names are kept here as received, because setFirstNameLastName turns the public name
        // into a form such as "MARIE D.".
        player->FirstnameInvitableFB = *first;
        player->LastnameInvitableFB = *last;
        player->InvitableFriend = invitable;
        friends.append(player);
    }
    return friends;
}

} // namespace

void Player::setIDFB(const QString& id, const QString& url, bool chargeAvatar) {
    // An empty id or "0" changes nothing; an id set earlier stays. Only clearFacebook empties it.
    if (id.isEmpty() || id == "0")
        return;
    Invite = false;
    _idfb = id;
    // The id and the address must be in place before RecupAvatar, which reads both.
    urlAvatar = url.isEmpty() ? KSFacebook::GetPictureURLOnS3(id, Settings::Facebook::AvatarSize) : url;
    if (chargeAvatar)
        RecupAvatar();
}

void Player::setInfos(const Json& infos) {
    if (const auto email = textField(infos, "email"))
        setEmailFB(*email);
    readTextField(infos, "first_name", _firstName);
    readTextField(infos, "last_name", LastName);
    readTextField(infos, "gender", Gender);
    readTextField(infos, "locale", Locale);
    if (const auto birthday = textField(infos, "birthday"))
        setDateNaissFB(*birthday);
    if (Settings::Facebook::avecDateNaiss)
        DataStorage::SetString("facebookDateNaiss", "ok");
    // Built after both names are read. Unlike a friend's, my public name keeps its case: "Marie
    // D.".
    _nomPublic = shortName(_firstName, LastName);

    // An answer without "friends" leaves the earlier list and its count alone; an empty list
    // replaces them.
    if (const Json* friends = member(infos, "friends")) {
        _amis = readFriends(*friends, false);
        _nbAmis = int(_amis.size());
    }
    readTextField(objectField(infos, "currency"), "user_currency", Devise);
    Log::Info("Player", "SetInfos " + ToString());
}

void Player::setAmisInvitables(const Json& infos) {
    _amisInvitables = readFriends(infos, true);
    _nbAmisInv = int(_amisInvitables.size());
}

void Player::renameFriends(const Json& page) {
    // The list is a copy, but its pointers lead to the same players, so the new names reach _amis
    // and _amisInvitables.
    const PlayerList friends = getAllAmis();
    for (const Json& entry : listField(page, "data")) {
        const auto id = textField(entry, "id");
        const auto first = textField(entry, "first_name");
        const auto last = textField(entry, "last_name");
        // A missing id is an empty optional, which equals no string, so such an entry finds
        // nobody.
        const auto known =
            std::ranges::find_if(friends, [&](const PlayerPtr& player) { return id == player->getIDFB(); });
        if (!first || !last || known == friends.end())
            continue;
        (*known)->setFirstNameLastName(*first, *last);
        (*known)->FirstnameInvitableFB = *first;
        (*known)->LastnameInvitableFB = *last;
    }
}

void Player::clearFacebook() {
    _dateNaiss = _dateNaissFB = std::nullopt;
    Invite = true;
    _joueurKS = false;
    for (QString* text : {&_nomPublic, &_pays, &_pseudo, &Pass, &_firstName, &LastName, &Gender, &Locale, &_idfb, &Code,
                          &_emailKS, &_emailFB, &fbTokenForBusiness, &urlAvatar})
        text->clear();

    // Ended before the pictures are reset, so that a load still under way can't put the former
    // user's picture over the anonymous one.
    _identity.endLifetime();
    avatarSprite = _bigAvatarSprite = sharedSprite(&ResourcesManager::avatarAnonyme);
    smallAvatarLoaded = bigAvatarLoaded = false;

    // Friends without a Facebook id didn't come from Facebook, and remain.
    _amis.removeIf([](const PlayerPtr& player) { return !player->getIDFB().isEmpty(); });
    _amisInvitables.clear();
}
