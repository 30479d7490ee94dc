#pragma once

#include "platform/scene/component.h"
#include "platform/ui/web_view.h"

// Loads and shows the partner's sign-in page, and turns its closing message into success or failure.
class DeezerWebViewScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    // The scene gives its insets as percentages of the screen's sides.
    SCENE_REF(WebView, webView)

public:
    enum class HideType { ApplicationPause, Error, Success };
    Q_ENUM(HideType)

    // A load has finished, well or not.
    static inline Event<> OnLoad;
    static inline Event<> OnShow;
    static inline Event<HideType> OnHide;

    // Shows the page once it has loaded.
    void Open();

protected:
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void setInsets();
    void load(Action done);
    void onLoadComplete(bool success, const QString& error);
    void onMessage(const WebViewMessage& message);
    void hide(HideType type);

    bool _loaded = false;
    bool _loading = false;
    Action _onLoadCallback;
};
