/*
 * Opens the redirect page on the media host that belongs to the running environment; anything but
 * Prod and Test gets the development host.
 */
#include "screens/match/lobby/humlark_button_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"

namespace {

QString mediaHost(Env env) {
    if (env == Env::Prod)
        return "media.humlark.example/";
    return env == Env::Test ? "media-test.humlark.example/" : "media-dev.humlark.example/";
}

} // namespace

void HumlarkButtonScript::OnButtonPressed() {
    GameManager::instance()->OpenUrl(Settings::urlProtocol + mediaHost(Settings::ENV()) + "hlk_redirect.html");
}
