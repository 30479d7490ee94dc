/*
 * Drives the login screen from start-up to the first scene. On the first showing the start-up
 * chain runs behind the loader until Facebook reports, then beginLogin tries an automatic login or
 * hands the buttons to the player. Manual logins of every kind go through
 * TentativeConnexionManuelle, and their answers come back to finishLogin. A complete success
 * leaves through exitLogin, either directly to the first scene or by way of the editorial pages.
 */
#include "screens/match/login/loading_login_script.h"

#include "core/app/game_manager.h"
#include "core/app/resources_manager.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/keyboard/keyboard_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/utils.h"
#include "core/util/validation_extensions.h"
#include "model/editorial/edito_handler.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "screens/match/login/login_completions.h"
#include "screens/match/login/start_up_chain.h"
#include "screens/match/login/text_page.h"
#include "screens/match/tutorial/tutorial_script.h"

namespace {

constexpr auto Tag = "Reseau";

constexpr int FacebookCancelled = -1;
constexpr int AuthenticationRefused = 2;
constexpr int EmailUnknown = 4;

// A popup slides out, and only then runs the action of its button.
constexpr float PopupExitDelay = 0.8F;

PlayersManager& players() {
    return *GameManager::playersManager;
}

void inform(const QString& messageKey, const Action& then = {}) {
    PopupManager::instance->Open(translate("Information.titre"), translate(messageKey), {}, {.action = then}, {}, then);
}

} // namespace

void LoadingLoginScript::onEnable() {
    AudioManager::instance()->PlayMusic(AudioClip::packaged(music), true, 0, 0, true);

    listenOnce(players().OnFacebookInitialized, &LoadingLoginScript::onFacebookInitialized);
    // Every answer raises both login events, and a Facebook failure this one alone: so this one tells all, once.
    listen(players().OnConnexionManuelle, &LoadingLoginScript::finishLogin);
    listen(GameManager::cnx->OnCnxPassOublie, &LoadingLoginScript::onCnxPassOublie);
    listen(ErrorManager::OnOpen, &LoadingLoginScript::onError);
    listen(TutorialScript::OnTutorialSelfOpen, [this](bool automatic) { _tutoAutoOpen = automatic; });
    // The spots give way while the keyboard is displayed.
    listen(KeyboardManager::OnMove, [this](bool displayed) { spotsPanel->setVisible(!displayed); });
    if (Settings::Edito::enableModule)
        listen(EditoHandler::OnDataChanged, &LoadingLoginScript::openEdito);
}

void LoadingLoginScript::onDisable() {
    // find() may give null, in which case there is no music to stop.
    if (auto* audio = AudioManager::find())
        audio->StopMusic();
}

void LoadingLoginScript::start() {
    const bool partnerEdition = Settings::segmentId() == "velmora";
    menuAccountPanel->setVisible(!partnerEdition);
    menuVelmoraAccountPanel->setVisible(partnerEdition);
    popupFBText->setVisible(partnerEdition);
    darkPanel->setVisible(false);

    const std::array panels{menuPanel, accountLoginPanel, accountRegistrationPanel};
    // The order of the array must follow that of the Panel enum, since the value is the index:
    // AccountLogin is 1 and picks accountLoginPanel. The exchange puts Menu back for the next
    // showing.
    openPanel(panels.at(std::size_t(std::exchange(showPanel, Panel::Menu))));

    // This asks whether Facebook has reported, not what it said: a stored false counts as well.
    // The value is static, so a later showing does not run the start-up chain again.
    if (!firstTimeLogin || _facebookInitializedValue)
        return beginLogin();
    load();
    runStartUpChain(whileActive());
}

// The exchange stores the new value each time but returns the old one, which is empty only at the
// first report.
void LoadingLoginScript::onFacebookInitialized(bool usable) {
    // A manual Facebook login reports too; it must not start a second login beside its own.
    if (std::exchange(_facebookInitializedValue, usable))
        return;
    Log::Info(Tag, "Fin du chargement.");
    beginLogin();
}

void LoadingLoginScript::beginLogin() {
    Log::Info(Tag, "Début du login.");
    // Ready in any case, since an automatic login may be refused.
    loginEmail->setText(DataStorage::GetString("lastEmail"));
    // Only until the first successful login: coming back to this screen later must not log the
    // player in again unasked. When an attempt does start, the loader stays and the answer arrives
    // in finishLogin.
    if (firstTimeLogin) {
        Log::Info(Tag, "TentativeConnexionAutomatique...");
        if (players().TentativeConnexionAutomatique(_facebookInitializedValue.value_or(false)))
            return load();
        Log::Info(Tag, "TentativeConnexionAutomatique impossible.");
    }
    loadTerms();
    unload();
}

void LoadingLoginScript::loadTerms() {
    // Empty text also means "not loaded" to AccountTerms, which then asks again.
    termsText->setText({});
    downloadTextPage("cgu_", callback([this](const QString& text) { termsText->setText(text); }));
}

void LoadingLoginScript::openPanel(QQuickItem* panel) {
    // Remembered because unload and finishLogin decide by the panel that is open.
    _currentPanel = panel;
    for (QQuickItem* each :
         {menuPanel, accountLoginPanel, accountPasswordPanel, accountRegistrationPanel, accountTermsPanel})
        each->setVisible(each == panel);
    tutoButtonPanel->setVisible(panel == menuPanel);
}

// Hides the buttons for the length of a request. Each path that stays on this screen has to end in
// unload, or the player is left with the loader.
void LoadingLoginScript::load() {
    tutoButtonPanel->setVisible(false);
    actionPanel->setVisible(false);
    LoaderManager::Play();
}

void LoadingLoginScript::unload() {
    LoaderManager::Stop();
    actionPanel->setVisible(true);
    tutoButtonPanel->setVisible(_currentPanel == menuPanel);
    // Taken out as it is used, so the tutorial opens once. The test is on the optional itself: a
    // stored false opens it too, and is passed on as "not automatic".
    if (const auto automatic = std::exchange(_tutoAutoOpen, {}))
        TutorialScript::instance->Open(*automatic);
}

void LoadingLoginScript::FacebookLogin() {
    load();
    // Only the Facebook login darkens the screen; finishLogin and onError clear it.
    darkPanel->setVisible(true);
    Log::Info(Tag, "Connexion Facebook...");
    players().TentativeConnexionManuelle({}, {}, "0", false);
}

void LoadingLoginScript::GuestLogin() {
    load();
    Log::Info(Tag, "Connexion invité...");
    // Differs from the Facebook call in the third argument alone.
    players().TentativeConnexionManuelle({}, {}, "1", false);
}

void LoadingLoginScript::AccountTerms() {
    // The text is empty if an automatic login skipped loadTerms, or if the download failed.
    // Opening the panel is then another try.
    if (termsText->text().isEmpty())
        loadTerms();
    openPanel(accountTermsPanel);
    spotsPanel->setVisible(false);
}

void LoadingLoginScript::CloseTerms() {
    spotsPanel->setVisible(true);
    openPanel(accountRegistrationPanel);
}

// Shared by login and registration, which differ in their fields and in the inscription flag. Both
// checks come before load(), so rejected input leaves the buttons in place. The password rule has
// to see what was typed, hence the hashing only afterwards.
void LoadingLoginScript::logIn(const InputField& email, const InputField& password, bool inscription) {
    if (!ValidationExtensions::IsValidEmail(email.text()))
        return rejectInput("Creer.Erreur1");
    if (!ValidationExtensions::IsValidPassword(password.text()))
        return rejectInput("PasswordError");
    load();
    Log::Info(Tag, "Connexion Orvanta...");
    players().TentativeConnexionManuelle(email.text(), Utils::EncodeSHA1(password.text()), "0", inscription);
}

void LoadingLoginScript::ValidatePassword() {
    if (!ValidationExtensions::IsValidEmail(passwordForgottenEmail->text()))
        return rejectInput("Creer.Erreur1");
    load();
    GameManager::cnx->CnxPassOublie(passwordForgottenEmail->text());
}

void LoadingLoginScript::rejectInput(const QString& messageKey) {
    PopupManager::instance->Open(translate("AuthenticationError.titre"), translate(messageKey),
                                 ResourcesManager::instance()->warningIcon);
}

// Every outcome gives the buttons back; only a success also moves on to the login panel, by the
// popup's action.
void LoadingLoginScript::onCnxPassOublie(int code) {
    if (code == 0)
        inform("MotDePasse.Oubli.Confirmation", [this] { AccountLogin(); });
    else if (code == EmailUnknown)
        inform("EmailUnknownError");
    else
        GameManager::instance()->OpenErrorPopup(code);
    unload();
}

void LoadingLoginScript::finishLogin(int code) {
    darkPanel->setVisible(false);
    if (code == 0) {
        // The count is tested first, so _loggedIn is set only by the success that completes the
        // login. With 2 expected, the first returns, the second goes on, and a third finds
        // _loggedIn already true and returns.
        if (++_completions < loginCompletions() || std::exchange(_loggedIn, true))
            return;
        // Only a new player with an email gets the welcome popup first.
        if (!players().moi->EmailKS().isEmpty() && players().moi->Nouveau)
            startRoutine(welcome());
        else
            exitLogin();
        return;
    }
    unload();
    // The same refusal means a known email on the registration panel; on the other panels it falls
    // through to the general error popup. A cancelled Facebook login shows nothing.
    if (code == AuthenticationRefused && _currentPanel == accountRegistrationPanel)
        inform("EmailKnownError");
    else if (code != FacebookCancelled)
        GameManager::instance()->OpenErrorPopup(code);
}

// An answer that cannot be read completes nothing. During start-up, though, the chain goes on by itself.
void LoadingLoginScript::onError() {
    if (!_facebookInitializedValue)
        return;
    // The next attempt must count its successes from zero, and its completion must not pass for a
    // repeated one.
    _loggedIn = false;
    _completions = 0;
    darkPanel->setVisible(false);
    unload();
}

// It waits for the popup to go rather than for its buttons, since another popup may take its place.
Routine LoadingLoginScript::welcome() {
    PopupManager::instance->Open(translate("Inscription.KS.titre"),
                                 translate("Inscription.KS.texte").replace("{pseudo}", players().moi->Pseudo()),
                                 Sprite::packaged("art/popup/success"));
    while (PopupManager::isOpen)
        co_await nextFrame();
    co_await waitSeconds(PopupExitDelay);
    exitLogin();
}

void LoadingLoginScript::exitLogin() {
    CountryManager::instance()->SetCountry(players().moi->PaysTitres, false);
    firstTimeLogin = false;
    // Without the editorial module the scene changes right here. With it, the screen stays until
    // OnDataChanged calls openEdito.
    if (!Settings::Edito::enableModule)
        return GameManager::instance()->FirstGoToScene(true);
    // With the pages of an earlier login still held, nothing would be loaded and no event would come.
    EditoHandler::End();
    EditoHandler::Init();
}

void LoadingLoginScript::openEdito() {
    // The module switches itself off when its file cannot be had.
    if (Settings::Edito::enableModule && Settings::Edito::displayOnStart)
        GameManager::instance()->goToScene("EditoSummary");
    else
        GameManager::instance()->FirstGoToScene(true);
}
