#pragma once

#include "platform/sdk/facebook_sdk.h"

class FicheFilm;
class Movie;
class Music;
class Player;

// The game's side of Facebook, held as GameManager::facebook. One login, share or invitation runs at a time.
class KSFacebook : public Lifetime {
public:
    // True on success.
    using callbackType = std::function<void(bool)>;

    // The last permission list named the birthday.
    bool PermissionBirthday = false;

    bool isLoggedIn() const;
    // Empty when nobody is logged in.
    QString userId() const;

    // The first call reports through PlayersManager::OnFacebookInitialized.
    void init();
    void activate();

    // Succeeds once the profile has been read into the local player, whose Facebook id is set only then. A sign-in
    // whose profile cannot be read is undone.
    void login(callbackType callback);
    // Whether the last login that failed was the player's own choice rather than a failure.
    bool loginCancelled() const { return _loginCancelled; }
    void logout(const callbackType& callback);
    // Reads the friends' names again, which a server may give in the player's language.
    void refreshFriendNames();
    // Gives an empty text when there is no token.
    void GetTokenForBusiness(std::function<void(const QString&)> callback);

    void ShareMovieMusic(const FicheFilm& sheet, callbackType callback);
    void ShareMovieMusic(const Movie& movie, const Music& music, callbackType callback);
    void invite(std::shared_ptr<Player> player, callbackType callback);

    // Avatar addresses. The last one answers with JSON that holds the picture's address.
    static QString GetPictureURLOnS3(const QString& facebookId, int size);
    static QString GetPictureURLOnServer(const QString& facebookId, int size);
    static QString GetFacebookPictureURL(const QString& facebookId, int size);

private:
    using Step = void (KSFacebook::*)(const FacebookResult&);
    FacebookSdk::Callback then(Step step);

    void InitCallback();
    void LoginCallback(const FacebookResult& result);
    void onLogged();
    void onPermissionsRead(const FacebookResult& result);
    void onProfileRead(const FacebookResult& result);
    void shareMovieMusic(const QString& movieTitle, const QString& musicTitle, const QString& posterUrl,
                         const QString& movieId, callbackType callback);
    void callbackShare(const FacebookResult& result);
    void inviteCallback(const FacebookResult& result);
    void complete(bool success) const;

    callbackType callbackAFaire;
    std::shared_ptr<Player> playerEnCoursDinvite;
    bool _signingIn = false;
    bool _loginCancelled = false;
};
