#pragma once

#include "core/l10n/flag_manager.h"
#include "core/l10n/translation_table.h"
#include "platform/scene/component.h"

// The translation table and the current language. It is ready, with the built-in table, as soon as it is awake.
class LanguageManager : public Component, public IFlagManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<LanguageManager> instance;
    // With the language code, each time a language is set.
    static inline Event<QString> OnLanguageChanged;

    // The language codes of the first table of the run, in column order.
    QStringList codes;
    Sprite defaultFlag = Sprite::icon("language");

    // An empty text keeps the table in use; a faulty one brings the built-in table back.
    void Init(const QString& text = {}, const Action& done = {});
    void InitNext();

    // Empty for a missing key. translate() is the short way to it.
    QString GetTranslation(const QString& key) const;

    QString GetLanguageCode() const;
    const SystemLanguage* GetLanguage() const { return currentLanguage; }
    // Null when no column has exactly that code.
    const SystemLanguage* GetLanguage(const QString& code) const;

    // The stored choice, else the device's language. Any language that the table lacks gives English.
    void SetLanguage();
    void SetLanguage(const SystemLanguage* language);
    void SetLanguage(const QString& code) { SetLanguage(GetLanguage(code)); }

    // Without a code, the flag of the current language.
    Sprite GetFlagSprite(const QString& code = {}) const override;

protected:
    void awake() override;

private:
    bool SetTranslations(const QString& text);

    TranslationTable translations;
    QString translationString;
    const SystemLanguage* currentLanguage = nullptr;
};
