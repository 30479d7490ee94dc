/*
 * Pairs a film record with one of its tracks and supplies the steps the shared track panel leaves
 * to its subclasses.
 */
#pragma once

#include "model/records.h"
#include "screens/music/panel/track_panel_script.h"

// The track panel of the music library, opened by MusicScript::OnItemClicked.
class MovieDetailScript : public TrackPanelScript {
    Q_OBJECT
    QML_ELEMENT

public:
    // With the track's id.
    static inline Event<QString> OnOpen;
    static inline Event<> OnClose;
    // StoreLinksScript rebuilds its buttons from this pair: the links come from the film, both ids
    // from the track.
    static inline Event<MoviePtr, MusicPtr> OnDataChange;
    static inline Event<MusicPtr, bool> OnLikeChange;

    // Hands over an empty action, as the override has no follow-up to pass on.
    void Close() override { close({}); }
    void OpenDeezerAuth() override;
    void Share() override;
    void Like(bool like) override;
    void OpenURLSchedule() override;

protected:
    void onEnable() override;
    void fetchExcerpt() override;

private:
    void open(MoviePtr movie, MusicPtr music);
    void close(Action then);
    void drawLike();
    bool shows(const MusicPtr& music) const;
    bool awaitsExcerptOf(const MusicPtr& music) const;
    void onAudioError(const MusicPtr& music);

    MoviePtr _movie;
    MusicPtr _music;
};
