#pragma once

#include "model/records.h"
#include "screens/music/panel/track_panel_script.h"

// The track panel of a match's results, which drive it: SetSheet(), Open(), Close(). See MovieSheet.qml.
class MovieSheetScript : public TrackPanelScript {
    Q_OBJECT
    QML_ELEMENT
    // Shown one at a time.
    SCENE_REF(QQuickItem, resultsToolbar)
    SCENE_REF(QQuickItem, movieToolbar)

public:
    // With the track's id.
    static inline Event<QString> OnOpen;
    static inline Event<> OnClose;
    static inline Event<FicheFilmPtr> OnDataChange;
    static inline Event<FicheFilmPtr, bool> OnLikeChange;

    // The clip is null unless the match holds the excerpt already.
    void SetSheet(const FicheFilmPtr& sheet, const AudioClip& clip);
    void Open();

    void Close() override;
    void OpenDeezerAuth() override;
    void Share() override;
    void Like(bool like) override;
    void OpenURLSchedule() override;

protected:
    void awake() override;
    void onEnable() override;
    void fetchExcerpt() override;

private:
    void showToolbar();
    void setPicture(const Sprite& picture);
    void drawLike();
    void onPosterChanged(const FicheFilmPtr& sheet);
    void onExcerpt(const QString& musicId, const QString& url, const AudioClip& clip);

    FicheFilmPtr _movieSheet;
    // The excerpts at hand, by track id.
    QHash<QString, AudioClip> _movieMusics;
    QSet<QString> _downloading;
};
