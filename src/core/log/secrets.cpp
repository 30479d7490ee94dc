#include "core/log/secrets.h"

#include <QRegularExpression>

namespace {

// The names under which a secret travels, as JSON keys, trace fields, form fields or query parameters.
const QStringList secretNames{"mdp",        "token",        "token_for_business", "token_push", "reponse_store_token",
                              "notiftoken", "access_token", "googleTranslateKey", "email",      "emailtmp",
                              "lastEmail",  "idapp"};

} // namespace

QString maskSecrets(const QString& text) {
    static const QString name = R"(\b(?:)" + secretNames.join('|') + ')';
    static const std::pair<QRegularExpression, QString> rules[] = {
        // "name":"value" in JSON, even cut short, and name: "value" in a trace.
        {QRegularExpression("(" + name + R"re("?\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|-?\d+))re"), R"(\1"***")"},
        // An address loses its whole query.
        {QRegularExpression(R"re(\?(?:[^\s"?]*&)?(?:key|)re" + name + R"re()=[^\s"]*)re"), ""},
        // A form field.
        {QRegularExpression("(" + name + R"re(=)[^\s"&]+)re"), R"(\1***)"},
    };
    // Each rule needs one of the names, or "key", and most lines hold none of them.
    const auto holds = [&](const QString& word) { return text.contains(word); };
    if (!holds("key") && std::ranges::none_of(secretNames, holds))
        return text;
    QString masked = text;
    for (const auto& [pattern, replacement] : rules)
        masked.replace(pattern, replacement);
    return masked;
}

QString maskedCredential(const QString& value) {
    return value.isEmpty() ? QString() : QStringLiteral("***");
}
