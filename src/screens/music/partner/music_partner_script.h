#pragma once

#include "screens/music/partner/deezer_web_view_script.h"

// The streaming partner's sign-in. On the way back it asks the server whether the account is now linked.
class MusicPartnerScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(QQuickItem, responseSuccessPanel)
    SCENE_REF(QQuickItem, responseErrorPanel)
    SCENE_REF(DeezerWebViewScript, deezerWebViewScript)

public:
    // Starts over with a fresh page.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void GoBack();

protected:
    void onEnable() override;
    void start() override;

private:
    void setWaiting(bool waiting);
    void onLoad();
    void onHide(DeezerWebViewScript::HideType type);
    void stay();
    void onAccountState(int code);

    // A load that ends late must not show the page again.
    bool _hideRequested = false;
    bool _leaving = false;
    // The answer that the way back waits for.
    Subscription _awaited;
};
