#include "core/log/secrets.h"

#include <QRegularExpression>

QString maskSecrets(const QString& text) {
    static const QString name = R"(\b(?:mdp|token|token_for_business|token_push|reponse_store_token|notiftoken)"
                                R"(|access_token|googleTranslateKey|email|emailtmp|lastEmail|idapp))";
    static const std::pair<QRegularExpression, QString> rules[] = {
        // "name":"value" in JSON, even cut short, and name: "value" in a trace.
        {QRegularExpression("(" + name + R"re("?\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|-?\d+))re"), R"(\1"***")"},
        // An address loses its whole query.
        {QRegularExpression(R"re(\?(?:[^\s"?]*&)?(?:key|)re" + name + R"re()=[^\s"]*)re"), ""},
        // A form field.
        {QRegularExpression("(" + name + R"re(=)[^\s"&]+)re"), R"(\1***)"},
    };
    // Each rule needs one of these words, and most lines have none of them.
    static const QStringView words[] = {u"mdp", u"token", u"email", u"lastEmail", u"googleTranslateKey", u"key"};
    if (std::ranges::none_of(words, [&](QStringView word) { return text.contains(word); }))
        return text;
    QString masked = text;
    for (const auto& [pattern, replacement] : rules)
        masked.replace(pattern, replacement);
    return masked;
}

QString maskedCredential(const QString& value) {
    return value.isEmpty() ? QString() : QStringLiteral("***");
}
