#pragma once

#include "core/app/mono_singleton.h"

class Connexions;
class KSFacebook;
class PlayersManager;
enum class LinkType;
enum class ProviderType;

// The hub: holds the connection, the players model and the Facebook wrapper, and offers what every screen needs.
class GameManager : public Component, public MonoSingleton<GameManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Connexions* cnx = nullptr;
    static inline PlayersManager* playersManager = nullptr;
    static inline KSFacebook* facebook = nullptr;
    static inline int TypeAppareil = 0;
    // Local time minus UTC, in whole hours.
    static inline int gmtGap = 0;

    static inline Event<> OnLoaded;
    static inline Event<> OnUrlOpen;
    // For the floors above; launcher/wiring.cpp connects them.
    static inline Event<> OnAdBannerNeeded;
    static inline Event<> OnXPPopupRequested;

    GameManager();
    ~GameManager() override;

    void goToScene(const QString& name);
    void GoBack();
    void FirstGoToScene(bool goToTournament);

    void OpenUrl(const QString& url);
    void openLink(const QString& trackId, LinkType type, ProviderType provider);
    void SendEmail();

    void OpenErrorPopup(int code, bool noAction = false);
    void OpenXPPopup();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    void OnCriticalError(int code);
    void onSceneLoaded();

    std::unique_ptr<PlayersManager> _playersManager;
    std::unique_ptr<KSFacebook> _facebook;
    bool _keyboardDisplayed = false;
};
