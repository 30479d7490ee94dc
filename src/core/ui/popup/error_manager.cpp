/*
 * Opens the popup that tells the player about an error code. Open() stops the audio, finds the
 * code's row in one of two tables, and takes title and text from the row's translation code. It
 * then hides the loader, raises OnOpen and gives the popup the row's action, which goes to another
 * scene or to the store page. An unknown code or a missing translation ends in the default
 * wording, so there is a row for any code.
 */
#include "core/ui/popup/error_manager.h"

#include "core/app/game_manager.h"
#include "core/app/resources_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"

#include <map>

namespace {

constexpr auto defaultAction = ErrorManager::defaultAction;

void retourLoginAction() {
    GameManager::instance()->goToScene("LoadingLogin");
}

// Does nothing without a store address. Otherwise "{lang}" becomes the language code and a slash,
// such as "fr/", or nothing at all for "en".
void openStoreAction() {
    QString url = Settings::storeUrl();
    if (url.isEmpty())
        return;
    const QString language = LanguageManager::instance->GetLanguageCode().toLower();
    GameManager::instance()->OpenUrl(url.replace("{lang}", language == "en" ? QString() : language + '/'));
}

QString maxMyMatches() {
    return QString::number(Settings::maxMyMatches);
}

QString duelsToBeRanked() {
    return QString::number(Settings::Classement::nbDefiMin);
}

// Reads the value afresh for each popup; playersManager must exist by then.
QString faultyChallenge() {
    return GameManager::playersManager->DefiEnErreur;
}

// What a popup needs for one code. The members are function pointers, so building the tables at
// start-up runs none of them and needs no settings or managers yet.
struct ServerError {
    const char* translationCode;
    void (*action)() = nullptr;
    // What stands for "{n}" in the text, asked when the popup opens.
    QString (*n)() = nullptr;
};

// Searched for ErrorType::Critical alone. The same number can mean something else in commonErrors:
// 2 is "DefaultError" with a return to the login here, and "AuthenticationError" without an action
// there.
const std::map<int, ServerError> criticalErrors = {
    {1, {"MaintenanceError", defaultAction}}, {2, {"DefaultError", retourLoginAction}},
    {3, {"ServerError", defaultAction}},      {4, {"UpdateError", openStoreAction}},
    {5, {"DefaultError", defaultAction}},     {6, {"DefaultError", defaultAction}},
    {7, {"DefaultError", defaultAction}},     {8, {"DefaultError", defaultAction}},
    {9, {"NetworkError", defaultAction}},     {10, {"TimeoutError", defaultAction}},
};

// Row 0 must stay, since findRow() falls back on it for both tables and at(0) throws without it.
// Gaps such as 29 to 31 end there too. Rows that name no action leave the popup with an empty one.
const std::map<int, ServerError> commonErrors = {
    {ErrorManager::FacebookSignInFailed, {"FacebookSignInError"}},
    {0, {"DefaultError"}},
    {2, {"AuthenticationError"}},
    {3, {"AccountCreationError"}},
    {4, {"EmailError"}},
    {5, {"NameError"}},
    {6, {"DefaultError", defaultAction}},
    {7, {"DefaultError", defaultAction}},
    {8, {"DefaultError", defaultAction}},
    {9, {"DefaultError", defaultAction}},
    {10, {"OngoingMatchError", defaultAction}},
    {11, {"CommentError"}},
    {12, {"DefaultErrorDefi", defaultAction}},
    {13, {"DefaultError", defaultAction}},
    {14, {"DefaultError", defaultAction}},
    {15, {"DefaultError", defaultAction}},
    {16, {"GoldError"}},
    {17, {"TooMuchMatchesError", defaultAction, maxMyMatches}},
    {18, {"DefaultError", defaultAction}},
    {19, {"PasAMonTourError", defaultAction}},
    {20, {"CancelledMatchError", defaultAction}},
    {21, {"NoPlayerAvailableError", defaultAction}},
    {22, {"DefaultError", defaultAction}},
    {23, {"DefaultError", defaultAction}},
    {24, {"FacebookAccountError"}},
    {25, {"InterpretationCreateError", defaultAction, faultyChallenge}},
    {26, {"InterpretationAnswerError", defaultAction, faultyChallenge}},
    {27, {"InterpretationResultsError", defaultAction, faultyChallenge}},
    {28, {"DefaultError", defaultAction}},
    {32, {"PasswordError"}},
    {33, {"BirthDateError"}},
    {34, {"JoueurBloqueError"}},
    {35, {"DestinataireError"}},
    {40, {"DestinataireError"}},
    {41, {"PopupJoueurBloqueError"}},
    {42, {"ChatBloqueTexte"}},
    {43, {"ClassementError", defaultAction, duelsToBeRanked}},
    {44, {"ClassementError", defaultAction, duelsToBeRanked}},
    {45, {"FavoriteTracksLimitError"}},
    {46, {"ErrorLoadMusic"}},
    {47, {"NoMailError"}}, // a forgotten password on a server that sends no mail
};

// Critical code 11 has no row in its table and so gets row 0 of the common one: the default
// wording and no action. The reference stays valid because both tables live as long as the
// program.
const ServerError& findRow(ErrorManager::ErrorType type, int code) {
    const auto& table = type == ErrorManager::ErrorType::Critical ? criticalErrors : commonErrors;
    const auto row = table.find(code);
    return row == table.end() ? commonErrors.at(0) : row->second;
}

// The key's own text, or its "Skin." form's; empty when neither has one.
QString ownWording(const QString& key, const QString& suffix) {
    // For "GoldError" with ".titre" this tries "GoldError.titre", then "Skin.GoldError.titre". The
    // plain key wins when both have a text.
    for (const QString& candidate : {key, QString("Skin." + key)})
        if (QString text = translate(candidate + suffix); !text.isEmpty())
            return text;
    return {};
}

// Falls back on the default text with the same suffix. Open() uses this for the title; for the
// body it calls ownWording() itself, because it must know whether the default was taken.
QString wording(const QString& key, const QString& suffix) {
    const QString text = ownWording(key, suffix);
    return text.isEmpty() ? translate("DefaultError" + suffix) : text;
}

} // namespace

// Clears the lobby flag before the load, so the next scene already finds it false. The
// connection's state then picks the scene, and GameManager::cnx must be set.
void ErrorManager::defaultAction() {
    GameManager::cnx->IsLobbyCharge = false;
    Scenes::Load(GameManager::cnx->IsConnexionOk() ? "Lobby" : "LoadingLogin", true);
}

// `noAction` drops the row's action but keeps its wording.
void ErrorManager::Open(ErrorType type, int code, bool noAction) {
    AudioManager::instance()->StopMusic();
    AudioManager::instance()->StopSound();

    const ServerError& row = findRow(type, code);
    const Action closeAction = noAction ? nullptr : row.action;
    // The default text is shown as it stands: its placeholders are not the row's.
    QString text = ownWording(row.translationCode, {});
    // The row's function runs only when the row has a text of its own: code 17 then shows
    // Settings::maxMyMatches in place of "{n}".
    if (text.isEmpty())
        text = translate("DefaultError");
    else if (row.n)
        text.replace("{n}", row.n());

    // The error may have cut a wait short, and the indicator would otherwise stay up with the
    // popup.
    LoaderManager::Stop();
    // Raised before the popup opens, so listeners are told first.
    OnOpen.raise();
    PopupManager::instance->Open(wording(row.translationCode, ".titre"), text,
                                 ResourcesManager::instance()->warningIcon, {.action = closeAction}, {}, closeAction,
                                 code);
}
