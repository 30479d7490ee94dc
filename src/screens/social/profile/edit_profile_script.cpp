/*
 * Edits my profile and sends the values filled in, provided that at least one differs from what is
 * held. start() settles the kind of login, which decides the panels shown and the readers that
 * Validate() runs. Each reader puts its value into Changes and returns the key of a fault, and the
 * first fault ends the reading and opens a popup. The opt-in travels apart: _optinSent holds the
 * choice until onAnswer() saves it or an error drops it.
 */
#include "screens/social/profile/edit_profile_script.h"

#include "core/app/game_manager.h"
#include "core/l10n/culture.h"
#include "core/l10n/translate.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/utils.h"
#include "core/util/validation_extensions.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"
#include "platform/device/console.h"
#include "platform/scene/objects.h"
#include "screens/match/widgets/request_panel.h"

namespace {

const Player& me() {
    return *GameManager::playersManager->moi;
}

void inform(const QString& textKey) {
    PopupManager::instance->Open(translate("Information.titre"), translate(textKey));
}

} // namespace

void EditProfileScript::onEnable() {
    // ToggleOptinBehaviour writes the shared value as soon as its toggle changes, so the value
    // from before is kept here, to compare with and to put back.
    _optinSaveValue = PlayersManager::optin;
    listen(GameManager::cnx->OnCnxModifProfil, &EditProfileScript::onAnswer);
    // A request that fails on the way gets no answer.
    listen(ErrorManager::OnOpen, [this] {
        _optinSent.reset();
        globalPanel->setVisible(true);
    });
    listen(currentPasswordField->onValueChanged, [this] { onCurrentPasswordChanged(); });
    listen(newPasswordField->onValueChanged, [this] { onNewPasswordChanged(); });
}

// A choice still waiting for its answer counts as accepted: with false saved and true sent, true
// is what stays in PlayersManager.
void EditProfileScript::onDisable() {
    // The next form must not take a choice that was never saved for the server's.
    PlayersManager::optin = _optinSent.value_or(_optinSaveValue);
}

void EditProfileScript::start() {
    _loggedAccount = me().IsConnecteKS();
    // An account that has linked Facebook keeps the form of an account.
    _loggedFacebook = !_loggedAccount && GameManager::playersManager->IsLoggedFacebook();
    layOut();
    fill();
}

void EditProfileScript::layOut() {
    emailFieldPanel->setVisible(_loggedFacebook);
    pseudoFieldPanel->setVisible(_loggedAccount);
    passwordFieldsPanel->setVisible(_loggedAccount);
    // An address already held is locked, and readEmail() skips a locked field, so it is not sent
    // again.
    emailField->setInteractable(me().DisplayEmail().isEmpty());
    for (InputField* field : {birthDateDayField, birthDateMonthField, birthDateYearField})
        field->setInteractable(_loggedAccount || !me().DateNaissFB());
    orderDateFields();
}

void EditProfileScript::orderDateFields() {
    const QString format = Culture::dateFormat.toLower();
    std::array fields{std::pair{'d', birthDateDayField}, std::pair{'m', birthDateMonthField},
                      std::pair{'y', birthDateYearField}};
    // Sorts by where each letter first stands in the format: "dd/mm/yyyy" gives 0, 3 and 6, while
    // "yyyy-mm-dd" puts the year first. A missing letter gives -1 and goes to the front.
    std::ranges::stable_sort(fields, {}, [&](const auto& field) { return format.indexOf(field.first); });
    for (int i = 0; const auto& [letter, field] : fields) {
        // Sending each field and then its separator to the end rebuilds the row in the sorted
        // order. Past the last separator value() gives null, so with two of them the third field
        // is followed by none.
        setAsLastSibling(field);
        if (Label* separator = birthDateSeparators.value(i++)) {
            separator->setText(format.contains('-') ? "-" : "/");
            setAsLastSibling(separator);
        }
    }
}

void EditProfileScript::fill() {
    emailField->setText(me().DisplayEmail());
    pseudoField->setText(me().Pseudo());
    // An invalid date gives empty texts.
    const QDate birthDate = me().DateNaiss().value_or(QDate());
    birthDateDayField->setText(birthDate.toString("dd"));
    birthDateMonthField->setText(birthDate.toString("MM"));
    birthDateYearField->setText(birthDate.toString("yyyy"));
    clearPasswords();
}

void EditProfileScript::clearPasswords() {
    newPasswordField->setText({});
    currentPasswordField->setText({});
    // The confirmation is not cleared above: with the new password empty, this call empties and
    // locks it.
    onCurrentPasswordChanged();
}

// Opens the password fields in turn: a current password unlocks the new one, and a new one unlocks
// the confirmation. A new password already typed stays editable when the current one is emptied,
// so that it can still be removed.
void EditProfileScript::onCurrentPasswordChanged() {
    const bool hasNew = !newPasswordField->text().isEmpty();
    newPasswordField->setInteractable(hasNew || !currentPasswordField->text().isEmpty());
    confirmPasswordField->setInteractable(hasNew);
    if (!hasNew)
        confirmPasswordField->setText({});
}

// The confirmation stays open while it holds text, so it can be emptied after the new password has
// been.
void EditProfileScript::onNewPasswordChanged() {
    confirmPasswordField->setInteractable(!confirmPasswordField->text().isEmpty() ||
                                          !newPasswordField->text().isEmpty());
}

void EditProfileScript::Validate() {
    Changes changes;
    const char* fault = readBirthDate(changes);
    // With neither kind of login there is nothing to send, and only a fault in the birth date gets
    // past this point.
    if (!fault && !_loggedFacebook && !_loggedAccount)
        return;
    if (!fault)
        fault = _loggedFacebook ? readEmail(changes) : readPassword(changes);
    if (!fault && !_loggedFacebook)
        fault = readPseudo(changes);
    if (fault)
        return PopupManager::instance->Open(translate("DefaultError.titre"), translate(fault),
                                            sharedSprite(&ResourcesManager::warningIcon));
    if (!changesAnything(changes))
        return inform("Profil.Modification.Aucune.texte");

    hideForRequest(globalPanel);
    // Set before the call, which takes no opt-in argument, so that an answer or an error finds the
    // choice in place.
    _optinSent = optinToggle->isOn();
    GameManager::cnx->CnxModifProfil(changes.birthDate, changes.pass, changes.pseudo, changes.email);
}

const char* EditProfileScript::readBirthDate(Changes& changes) const {
    const int day = birthDateDayField->text().toInt();
    const int month = birthDateMonthField->text().toInt();
    const int year = birthDateYearField->text().toInt();
    // Text that is not a number reads as 0, so three empty fields mean no change of date, not a
    // fault. A lone day of 12 goes on and fails below.
    if (day == 0 && month == 0 && year == 0)
        return nullptr;
    changes.birthDate = QDate(year, month, day);
    // QDate accepts years before 1, so the year needs its own test; isValid() catches dates such
    // as 31 February.
    return year > 0 && changes.birthDate->isValid() ? nullptr : "BirthDateError";
}

const char* EditProfileScript::readEmail(Changes& changes) const {
    if (!emailField->interactable() || emailField->text().isEmpty())
        return nullptr;
    changes.email = emailField->text();
    return ValidationExtensions::IsValidEmail(changes.email) ? nullptr : "Creer.Erreur1";
}

const char* EditProfileScript::readPassword(Changes& changes) const {
    const QString password = newPasswordField->text();
    // A change takes both passwords; if either is empty, pass stays empty and the form goes on to
    // the name.
    if (currentPasswordField->text().isEmpty() || password.isEmpty())
        return nullptr;
    // Pass holds the encoded password, so the typed one is encoded before the two are compared.
    if (Utils::EncodeSHA1(currentPasswordField->text()) != me().Pass)
        return "PasswordGenericError";
    if (password != confirmPasswordField->text())
        return "MotDePasse.Identiques.Erreur";
    // The rule is checked on the typed text, since the encoded one no longer shows its length or
    // characters.
    changes.pass = Utils::EncodeSHA1(password);
    return ValidationExtensions::IsValidPassword(password) ? nullptr : "PasswordError";
}

const char* EditProfileScript::readPseudo(Changes& changes) const {
    changes.pseudo = pseudoField->text();
    return changes.pseudo.isEmpty() || ValidationExtensions::IsValidPseudo(changes.pseudo) ? nullptr : "NameError";
}

// An empty text never counts as a change, so emptying the name alone leads to the message that
// nothing was modified. A date typed where none is held does count.
bool EditProfileScript::changesAnything(const Changes& changes) const {
    const bool changeOptin = optinToggle->isOn() != _optinSaveValue;
    if (!_loggedFacebook) {
        Console::info("_optinSaveValue " + QVariant(_optinSaveValue).toString());
        Console::info("_optinToggle.isOn " + QVariant(optinToggle->isOn()).toString());
        Console::info("changeOptin " + QVariant(changeOptin).toString());
    }
    const auto differs = [](const QString& given, const QString& held) { return !given.isEmpty() && given != held; };
    return changeOptin || (changes.birthDate && changes.birthDate != me().DateNaiss()) ||
           differs(changes.pass, me().Pass) || differs(changes.pseudo, me().Pseudo()) ||
           differs(changes.email, me().DisplayEmail());
}

void EditProfileScript::onAnswer(int code) {
    // Taken out before the code is checked, so a refused request leaves no choice behind for
    // onDisable() to store.
    const auto sent = std::exchange(_optinSent, {});
    globalPanel->setVisible(true);
    if (!requestSucceeded(code))
        return;
    // If an error has already dropped the choice, the former value stays.
    _optinSaveValue = sent.value_or(_optinSaveValue);
    // What was typed as the current password may no longer be it.
    clearPasswords();
    inform("Profil.Modification.Succes.texte");
}
