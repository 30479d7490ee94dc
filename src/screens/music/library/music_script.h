#pragma once

#include "core/ui/pagers/bubble_pagination.h"
#include "core/ui/tweens/list_slide_tween.h"
#include "model/records.h"
#include "screens/music/library/music_scene_builder.h"
#include "screens/music/track/music_panel_behaviour.h"

// One of the library's two lists.
class MusicView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, titleKey, {})
    SCENE_VALUE(QString, icon, {})
    SCENE_REF(QQuickItem, noTracksPanel)
    // Leads to this view from the other.
    SCENE_REF(Button, button)
    // Leads back to this view from the track panel.
    SCENE_REF(Button, detailBackButton)

public:
    // Its list has arrived during this visit.
    bool dataLoaded = false;

    QString GetTitle() const;
};

// The music library: the player's favourite tracks, and those of his last matches.
class MusicScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MusicView, favoriteTracksView)
    SCENE_REF(MusicView, lastTracksView)
    SCENE_REF(QQuickItem, loadingPanel)
    SCENE_REF(QQuickItem, transparentPanel)
    SCENE_REF(Image, iconImage)
    SCENE_REF(Label, titleText)
    SCENE_REF(QQuickItem, listPanel)
    SCENE_REF(MusicSceneBuilder, builder)
    SCENE_REF(BubblePagination, bubblePagination)
    SCENE_REF(ListSlideTween, slideTween)
    SCENE_REF(QQuickItem, scrollView)
    SCENE_REF(QQuickItem, mandatoryText)
    SCENE_REF(QQuickItem, listToolbar)
    SCENE_REF(QQuickItem, detailToolbar)
    SCENE_VALUE(int, minDragX, 40)
    // Shows how an empty library looks; ignored in production.
    SCENE_VALUE(bool, testEmptyList, false)

public:
    enum class ViewType { None, LastTracks, FavoriteTracks };

    // Set before loading the scene to open `selectView` on page 1; otherwise the last view and page come back.
    static inline bool resetScene = false;
    static inline ViewType selectView = ViewType::None;
    static inline ViewType savedView = ViewType::None;
    static inline int selectPage = -1;
    static inline int savedPage = 1;
    // The track panel left for the partner's sign-in, and opens again on return.
    static inline bool fromDeezer = false;

    static inline Event<> OnViewChanged;
    static inline Event<MoviePtr, MusicPtr> OnItemClicked;

    Q_INVOKABLE void GoToFavoriteTracksTab() { requestView(ViewType::FavoriteTracks); }
    Q_INVOKABLE void GoToLastTracksTab() { requestView(ViewType::LastTracks); }
    Q_INVOKABLE void LeaveScene();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    struct CheckPoster {
        QString url;
        QString musicId;
    };

    static constexpr ViewType DefaultView = ViewType::FavoriteTracks;

    // Views and pages: music_script.cpp.
    MusicView& viewOf(ViewType type) const;
    static QStringList& idsOf(ViewType type);
    void setLoading(bool loading);
    void requestView(ViewType type);
    void changeView(ViewType type);
    void showHeaderAndTabs();
    void setList();
    void displayPage(int page);
    void onSwipe(float pixels);
    Routine checkPosters();

    // Rows and the track panel: music_script_rows.cpp.
    void listenToTracks();
    void fillRow(QQuickItem* object, int index);
    void onRowTapped(const MoviePtr& movie, const MusicPtr& music, LikeType pending);
    void onMovieReceived(int code);
    void showDetailToolbar(bool shown);
    void setRowsUsable(bool usable);
    void onLikeChange(const MusicPtr& music, bool like);
    static bool returnsToTrack();

    // Of the row last tapped.
    static inline MoviePtr _movieRequested;
    static inline MusicPtr _musicRequested;

    // The list as it was when the view was built: an unliked track keeps its row.
    QList<MusicPtr> _tracks;
    QHash<QString, MusicPanelBehaviour*> _uiDict;
    QList<CheckPoster> _checkPosters;
    QString _previousMusicId;
    bool _viewLoaded = false;
    // The next page is shown without a slide.
    bool _forceDisplay = false;
    bool _leaveScene = false;
    // Back from the partner sign-in, until the panel of the track it came from opens again.
    bool _reopensTrack = false;
};
