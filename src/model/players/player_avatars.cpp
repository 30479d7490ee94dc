/*
 * Finds and shows a player's small and big pictures. Facebook pictures go through
 * loadFacebookPicture, which walks down a chain of sources and hands the result to a callback;
 * account icons go through SetAccount, which looks in the packaged icons, then in the downloaded
 * ones, and only then asks the network. Small Facebook pictures and downloaded icons are shared
 * between players through PlayersManager. Network loads are tied to _identity, which clearFacebook
 * ends at logout.
 */
#include "model/players/player.h"

#include "core/app/game_manager.h"
#include "core/app/resources_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "model/json_fields.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/facebook/ks_facebook.h"

namespace {

// Null when there is no ResourcesManager instance, so callers must be ready for a null sprite.
Sprite packagedAvatar(const QString& avatarId) {
    const ResourcesManager* resources = ResourcesManager::instance();
    return resources ? resources->GetAvatarIcon(avatarId, true) : Sprite();
}

// Hands the picture over when it arrives, and calls `otherwise` when it doesn't.
void loadPicture(const QString& url, const NetworkManager::ImageCallback& done, const Action& otherwise) {
    GameManager::cnx->LoadPictureURL(url, [done, otherwise](const Sprite& picture) {
        if (picture)
            done(picture);
        else
            otherwise();
    });
}

} // namespace

void Player::setBigAvatarSprite(const Sprite& sprite) {
    // A null picture never replaces the one shown, and raises nothing.
    if (!sprite)
        return;
    _bigAvatarSprite = sprite;
    OnBigAvatarReceived.raise();
}

void Player::RecupAvatar() {
    // The flag is set only by a picture that arrived, so after a failure the next call tries
    // again. The callback holds a shared pointer, which keeps the player alive until the answer.
    if (!smallAvatarLoaded)
        loadFacebookPicture(urlAvatar, Settings::Facebook::AvatarSize,
                            [self = shared_from_this()](const Sprite& picture) { self->setAvatar(picture); });
}

void Player::ChargeAvatar() {
    // Unlike RecupAvatar, this also stops when the manager already has a picture for the id, and
    // it replaces urlAvatar with the file server's address.
    if (smallAvatarLoaded || _idfb.isEmpty() || GameManager::playersManager->getAvatarDeja(_idfb))
        return;
    urlAvatar = KSFacebook::GetPictureURLOnS3(_idfb, Settings::Facebook::AvatarSize);
    RecupAvatar();
}

void Player::setAvatar(const Sprite& picture) {
    if (!picture) {
        error("Failed to retrieve Facebook picture.");
        return;
    }
    info("Facebook picture loaded.");
    avatarSprite = picture;
    GameManager::playersManager->addAvatarDeja(_idfb, picture);
    GameManager::playersManager->DispatchEventAvatarChanged(shared_from_this());
    smallAvatarLoaded = true;
}

void Player::getBigAvatar() {
    if (bigAvatarLoaded || _idfb.isEmpty())
        return;
    // Without a big picture the small one is shown in its place. The flag then stays as it was, so
    // a later call may try again; "|=" also keeps an earlier success from being undone.
    const auto show = [self = shared_from_this()](const Sprite& picture) {
        self->setBigAvatarSprite(picture ? picture : self->avatarSprite);
        GameManager::playersManager->DispatchEventBigAvatarChanged(self);
        self->bigAvatarLoaded |= bool(picture);
    };
    const int size = Settings::Facebook::AvatarBigSize;
    // No request is made when both sizes are equal or the friend doesn't play yet: the small
    // picture serves as the big one.
    if (size == Settings::Facebook::AvatarSize || InvitableFriend)
        show({});
    else
        loadFacebookPicture(KSFacebook::GetPictureURLOnS3(_idfb, size), size, show);
}

// Tries the file server's copy, then the game server's picture page, then Facebook itself.
void Player::loadFacebookPicture(const QString& url, int size, PictureCallback done) {
    // With neither an id nor an address there is nothing to ask for, and done is never called.
    if (_idfb.isEmpty() && urlAvatar.isEmpty())
        return;
    // The steps are built from last to first, since each holds the one to run if it fails. Each is
    // guarded by the identity the load began with, so a logout in the middle stops both the
    // delivery and the next attempt.
    const Owner identity = _identity;
    const PictureCallback deliver = identity.guard(std::move(done));
    const Action fromFacebook = identity.guard([=, this] { loadFacebookPictureFromFallbackUrl(size, deliver); });
    const Action fromServer = identity.guard([=, this] {
        const QString serverUrl = KSFacebook::GetPictureURLOnServer(_idfb, size);
        Log::Info("Player", "Load Facebook picture from server " + serverUrl);
        loadPicture(serverUrl, deliver, fromFacebook);
    });
    Log::Info("Player", "Load Facebook picture from S3 URL " + url);
    loadPicture(url, deliver, fromServer);
}

// Takes two requests: the first returns JSON whose data.url is the picture's address, the second
// loads it. A missing or unreadable answer ends in done with a null sprite, which is how setAvatar
// and getBigAvatar learn that the last source failed.
void Player::loadFacebookPictureFromFallbackUrl(int size, const PictureCallback& done) const {
    const QString query = KSFacebook::GetFacebookPictureURL(_idfb, size);
    info("Load Facebook picture from fallback URL");
    Log::Info("Player", "Facebook ID:" + _idfb);
    Log::Info("Player", "Url : " + query);
    GameManager::cnx->LoadFile(query, [done](const std::optional<QString>& text) {
        Log::Info("Réponse " + text.value_or(""));
        const Json answer = parseJson(text.value_or("")).value_or(Json());
        if (const auto url = textField(objectField(answer, "data"), "url"))
            GameManager::cnx->LoadPictureURL(*url, done);
        else
            done({});
    });
}

void Player::SetAccount(const QString& avatarId) {
    if (avatarId.isEmpty() || avatarId == "0")
        return;
    _joueurKS = true;
    avatarSprite = packagedAvatar(avatarId);
    if (!avatarSprite)
        avatarSprite = GameManager::playersManager->AvatarICones.value(avatarId);
    if (!avatarSprite)
        setAvatarWithID(avatarId);
}

void Player::setAvatarWithID(const QString& avatarId) {
    const auto show = [self = shared_from_this(), avatarId](const Sprite& icon) {
        self->avatarSprite = icon ? icon : packagedAvatar("1");
        if (!icon)
            return;
        PlayersManager& players = *GameManager::playersManager;
        players.DispatchEventAvatarChanged(self);
        // Two players may have asked for the same icon at once; the first answer stored stays.
        if (!players.AvatarICones.contains(avatarId))
            players.AvatarICones.insert(avatarId, icon);
    };
    GameManager::cnx->LoadPictureURL(Settings::fileServerUrl() + Settings::RepertoireIconesAvatars + avatarId + ".png",
                                     Owner(_identity).guard(show));
}
