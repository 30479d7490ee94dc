/*
 * Gathers stateless helpers for digests, addresses, JSON collections and numbers, and one
 * coroutine that animates a score. SetUniqueUrl() takes its parameter from GetUniqueId(), and both
 * digests share one hex conversion. IncrementScore() alone runs over several frames.
 */
#include "core/util/utils.h"

#include "platform/http/form.h"
#include "platform/time/clock.h"
#include "platform/ui/label.h"

#include <QCryptographicHash>

#include <cmath>

QString Utils::EncodeSHA1(const QString& text) {
    return hexStringFromBytes(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1));
}

QString Utils::GetMd5Hash(const QString& text) {
    // An empty text stays empty instead of giving the digest of no bytes.
    return text.isEmpty() ? "" : hexStringFromBytes(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5));
}

qint64 Utils::GetUniqueId() {
    constexpr qint64 millisecondsBefore1970 = 62'135'596'800'000;
    const QDateTime now = Clock::now();
    // The offset comes in seconds, so an hour adds 3,600,000 ms; the last factor turns
    // milliseconds into units of 100 ns.
    return (millisecondsBefore1970 + now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL) * 10'000;
}

QString Utils::SetUniqueUrl(const QString& url) {
    if (url.contains("uid="))
        return url;
    return url + (url.contains('?') ? "&" : "?") + "uid=" + QString::number(GetUniqueId());
}

QString Utils::BuildUrl(const QString& url, const Query& query) {
    QStringList pairs;
    for (const auto& [key, value] : query)
        pairs << escapeUrl(key) + '=' + escapeUrl(value);
    return url + '?' + pairs.join('&');
}

QString Utils::EscapeUrl(const QString& text) {
    return escapeUrl(text).replace('+', "%20");
}

Utils::AudioType Utils::DetermineAudioType(const QString& url) {
    return url.contains(".ogg") ? AudioType::OggVorbis : AudioType::Mpeg;
}

std::vector<Json> Utils::GetListFromObject(const Json& value) {
    // Null passes because iterating over it yields nothing; a scalar would otherwise come back as
    // a list of one.
    if (!value.is_structured() && !value.is_null())
        throw std::invalid_argument("Cannot get list from object: " + textOf(value).toStdString());
    return std::vector<Json>(value.begin(), value.end());
}

QList<std::pair<QString, Json>> Utils::CastDict(const Json& object) {
    QList<std::pair<QString, Json>> members;
    for (const auto& item : object.items())
        members.emplace_back(QString::fromStdString(item.key()), item.value());
    return members;
}

int Utils::RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first and the range clamped while still a double, since converting either to
    // int is undefined. So 2.5 gives 2, and 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

void Utils::CleanName(QObject* object) {
    object->setObjectName(object->objectName().remove("(Clone)"));
}

// The label is a QPointer because it may be destroyed between two frames; the loop then ends and
// nothing is written.
Routine Utils::IncrementScore(int start, int target, float incrementTime, QPointer<Label> label) {
    // The time is read from the clock, not summed from frame lengths: in single precision sixty frames of 1/60 s come
    // to a hair under a second, and that frame showed the target less one, the whole part of 5720.99.
    constexpr double Tolerance = 1e-6;
    const double begin = Clock::time();
    // A target of 0 or less, or no duration, skips the counting and goes straight to the final
    // text.
    for (double t = 0; label && target > 0 && t + Tolerance < incrementTime; t = Clock::time() - begin) {
        // From 0 to 100 in 1 s, the label reads 25 after 0.25 s. Fractions are cut off, so the
        // exact target is written after the loop.
        label->setText(QString::number(int(std::lerp(double(start), double(target), double(t / incrementTime)))));
        co_await nextFrame();
    }
    if (label)
        label->setText(QString::number(std::max(target, 0)));
}
