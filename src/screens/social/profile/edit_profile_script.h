#pragma once

#include "core/log/class_logger.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

#include <QDate>

// The profile form: birth date and opt-in, with the address for a Facebook player, name and password for an account.
class EditProfileScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(QQuickItem, emailFieldPanel)
    SCENE_REF(InputField, emailField)
    SCENE_REF(QQuickItem, pseudoFieldPanel)
    SCENE_REF(InputField, pseudoField)
    // These and their two separators share one row, which the culture's date format puts in order.
    SCENE_REF(InputField, birthDateDayField)
    SCENE_REF(InputField, birthDateMonthField)
    SCENE_REF(InputField, birthDateYearField)
    SCENE_LIST(Label, birthDateSeparators)
    SCENE_REF(QQuickItem, passwordFieldsPanel)
    SCENE_REF(InputField, currentPasswordField)
    SCENE_REF(InputField, newPasswordField)
    SCENE_REF(InputField, confirmPasswordField)
    SCENE_REF(Toggle, optinToggle)

public:
    Q_INVOKABLE void Validate();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    // What a request carries; an empty member is left as it is.
    struct Changes {
        std::optional<QDate> birthDate;
        QString pass, pseudo, email;
    };

    void layOut();
    void orderDateFields();
    void fill();
    void clearPasswords();
    void onCurrentPasswordChanged();
    void onNewPasswordChanged();

    // Each gives the translation key of what is wrong, or null.
    const char* readBirthDate(Changes& changes) const;
    const char* readEmail(Changes& changes) const;
    const char* readPassword(Changes& changes) const;
    const char* readPseudo(Changes& changes) const;
    bool changesAnything(const Changes& changes) const;
    void onAnswer(int code);

    bool _loggedFacebook = false;
    bool _loggedAccount = false;
    // The opt-in as the server holds it, and as a request still unanswered carries it.
    bool _optinSaveValue = false;
    std::optional<bool> _optinSent;
};
