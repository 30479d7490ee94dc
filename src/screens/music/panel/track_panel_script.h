#pragma once

#include "model/catalogue/catalogue_types.h"
#include "platform/audio/audio_clip.h"
#include "screens/music/panel/movie_action_dispatcher.h"
#include "screens/music/panel/track_panel_behaviour.h"

class NotificationWindow;
class ServerRequestMusicLike;

// What the library's track panel and a match's track sheet share: sliding, playback, likes, sharing.
class TrackPanelScript : public Component, public IMovieScript {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(TrackPanelBehaviour, view)

public:
    bool isOpen() const { return _isOpen; }
    void PlayMusic(bool play) final;

protected:
    using Playback = TrackPanelBehaviour::Playback;

    // The like fields of a track's record. The pointer keeps the record alive while its like is under way.
    struct LikeFields {
        std::shared_ptr<void> record;
        bool* liked;
        const bool* onDeezer;
        const ServiceSyncType* sync;
    };

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool focused) override;

    // Calls play() now or once the clip has come, unless the playback has left Loading by then.
    virtual void fetchExcerpt() = 0;
    void play(const AudioClip& clip);

    // Silences everything and shows a new track from the top.
    void present(const QString& musicId, const TrackTexts& texts);
    void slideIn(Action done = {});
    void slideOut(Action done = {});
    void sendStatistics();

    void applyPendingLike(bool liked);
    // Sets the flag at once, and puts it back when the server refuses or fails.
    void sendLike(const std::shared_ptr<ServerRequestMusicLike>& request, const LikeFields& track, bool like,
                  Action accepted);

    // Veils the panel until the returned completion is called.
    std::function<void(bool)> beginShare();
    static void openSchedules(const QString& movieId, const QString& movieTitle);

private:
    Routine playOnceMeasured(AudioClip clip);
    void onProgressStop(float elapsed);
    void announceLike(NotificationWindow& banner, const LikeFields& track) const;

    RoutineHandle _playing;
    bool _isOpen = false;
};
