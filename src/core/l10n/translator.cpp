/*
 * Writes the translated text into the "text" property of its object when enabled, when the
 * language changes and when one of its own properties changes while active.
 */
#include "core/l10n/translator.h"

#include "core/l10n/culture.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/util/text_extensions.h"
#include "platform/device/console.h"
#include "platform/scene/objects.h"

Translator::Translator() {
    for (const auto changed : {&Translator::keyChanged, &Translator::uppercaseChanged, &Translator::accentsChanged})
        connect(this, changed, this, [this] {
            // Changes made while inactive are picked up by onEnable.
            if (isActive())
                TranslateText();
        });
}

bool Translator::hasLabel() const {
    return object() && object()->metaObject()->indexOfProperty("text") >= 0;
}

void Translator::onEnable() {
    // Said once: without a label there is nothing to follow.
    if (!hasLabel()) {
        Console::warning("[Translator]\nMissing Text component");
        return;
    }
    TranslateText();
    listen(LanguageManager::OnLanguageChanged, [this] { TranslateText(); });
}

void Translator::TranslateText() {
    if (key().isEmpty() || !hasLabel())
        return;
    QString text = translate(key());
    // Case follows the culture's locale, not the language chosen in LanguageManager. It comes
    // before accents are removed: "é" becomes "É", then "E".
    if (uppercase())
        text = Culture::locale().toUpper(text);
    if (!accents())
        text = TextExtensions::RemoveDiacritics(text);
    object()->setProperty("text", text);
    // Last, because the replacer fills in the text just set.
    if (auto* replacer = getComponent<ITranslatorReplace>(object()))
        replacer->Replace();
}
