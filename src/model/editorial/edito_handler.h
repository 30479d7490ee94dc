#pragma once

#include "model/editorial/edito_records.h"
#include "platform/time/event.h"

// The editorial pages' data: the file of the player's language, then the chart from the game server.
class EditoHandler {
public:
    // The data is ready, or will not come.
    static inline Event<> OnDataChanged;

    // Loads the data, unless that of the current language is held.
    static void Init();
    // Throws the data away.
    static void reset();
    // Makes the next Init() download again.
    static void End();
    static bool IsReset() { return _isReset; }

    static const QList<EventInfo>& events() { return _events; }
    static const QList<OSTInfo>& osts() { return _osts; }
    static const QList<TopLikeInfo>& topLikes() { return _topLikes; }

    // The two ends of the chart request. A null payload is an empty chart.
    static void setTopLike(const Json& payload);
    static void onError(int code);

private:
    static void load(const QString& language);
    static void onLoadSuccess(const Json& file);
    static void onLoadError(const QString& language);
    static void clear();

    static inline QList<EventInfo> _events;
    static inline QList<OSTInfo> _osts;
    static inline QList<TopLikeInfo> _topLikes;
    static inline QString _currentLanguageCode;
    static inline bool _isReset = false;
};
