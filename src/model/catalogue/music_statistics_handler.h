#pragma once

#include <QString>

// Counts how often and how long the track of the open panel was played, and reports it.
class MusicStatisticsHandler {
public:
    static void Init(const QString& musicId);
    // Each time the excerpt stops.
    static void Update(float secondsPlayed);
    static void Send();

private:
    static inline QString _musicId;
    static inline int _counter = 0;
    // The longest play, in seconds.
    static inline int _time = 0;
};
