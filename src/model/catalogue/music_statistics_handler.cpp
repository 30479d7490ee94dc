/*
 * Gathers play statistics for one track at a time in static state: Init starts a track, Update
 * adds a play, Send reports the total. Send leaves the counts as they are, so Init has to separate
 * one track from the next.
 */
#include "model/catalogue/music_statistics_handler.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"

void MusicStatisticsHandler::Init(const QString& musicId) {
    _musicId = musicId;
    _counter = 0;
    _time = 0;
}

void MusicStatisticsHandler::Update(float secondsPlayed) {
    const int seconds = Utils::RoundToInt(secondsPlayed);
    Log::Info("MovieMusic", "Stats > Update: {0}s -> {1}s", secondsPlayed, seconds);
    // A play that rounds to 0 seconds doesn't count as one, so with no other plays Send makes no
    // request.
    if (seconds <= 0)
        return;
    ++_counter;
    Log::Info("MovieMusic", "Stats > Update: {0}x", _counter);
    // Plays of 12, 30 and 5 seconds report 3 plays and 30 seconds, not the sum.
    _time = std::max(_time, seconds);
}

void MusicStatisticsHandler::Send() {
    if (_counter <= 0)
        return;
    Log::Info("MovieMusic", "Stats > Send: {0} - {1}x {2}s", _musicId, _counter, _time);
    const auto request = Connexions::GetServerRequest<ServerRequestMusicStats>();
    request->Prepare(_musicId, _time, _counter);
    GameManager::cnx->SendRequest(request);
}
