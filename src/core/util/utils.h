#pragma once

#include "platform/data/json.h"
#include "platform/time/routine.h"

#include <QList>

#include <stdexcept>

class Label;

// Small operations that every floor shares.
class Utils {
public:
    enum class AudioType { Mpeg, OggVorbis };
    using Query = QList<std::pair<QString, QString>>;

    // The password digest that the server expects.
    static QString EncodeSHA1(const QString& text);
    static QString GetMd5Hash(const QString& text);
    static QString hexStringFromBytes(const QByteArray& bytes) { return bytes.toHex(); }

    // The local time in units of 100 ns since the start of year 1.
    static qint64 GetUniqueId();
    // Adds the cache-busting "uid=" parameter, unless the address has one.
    static QString SetUniqueUrl(const QString& url);
    static QString BuildUrl(const QString& url, const Query& query);
    // A space becomes "%20".
    static QString EscapeUrl(const QString& text);
    static AudioType DetermineAudioType(const QString& url);

    // The elements of an array or the values of an object; none for null. Anything else throws std::invalid_argument.
    static std::vector<Json> GetListFromObject(const Json& value);
    // The members of an object, in order.
    static QList<std::pair<QString, Json>> CastDict(const Json& object);

    // These three serve an enumeration numbered from 0 that has an `enumNames` overload, as Env does.
    template <class T>
    static constexpr int CountEnum() {
        return int(enumNames(T{}).size());
    }
    template <class T>
    static QString EnumName(T value) {
        return enumNames(value).at(std::size_t(value));
    }
    // By name in any letter case, or by number. Anything else throws std::invalid_argument.
    template <class T>
    static T ParseEnum(const QString& value) {
        for (int i = 0; i < CountEnum<T>(); ++i)
            if (value.compare(EnumName(T(i)), Qt::CaseInsensitive) == 0 || value == QString::number(i))
                return T(i);
        throw std::invalid_argument("Unknown name: " + value.toStdString());
    }

    // To the nearest integer, halves to the even one; what does not fit gives the nearest limit.
    static int RoundToInt(double value);
    static int TimeToInt(float time, int decimals) { return RoundToInt(time * float(decimals)); }
    static float IntToTime(int time, int decimals) { return decimals == 0 ? 0 : float(time) / float(decimals); }

    static void CleanName(QObject* object);

    // Counts from `start` to `target` in the label.
    static Routine IncrementScore(int start, int target, float incrementTime, QPointer<Label> label);
};
