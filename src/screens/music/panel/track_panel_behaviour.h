#pragma once

#include "core/ui/tweens/slide_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "screens/music/panel/music_progress_tween.h"

// The texts of a track panel, whether they come from the catalogue or from a match's sheet.
struct TrackTexts {
    QString movieTitle;
    QString musicTitle;
    QString year;
    QString copyright;
    QString copyrightMusic;
    QStringList directors;
    QStringList actors;
    QStringList composers;
    QStringList singers;
};

// The widgets of a track panel and how they are filled; see TrackPanel.qml.
class TrackPanelBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SlideTween, slideTween)
    SCENE_VALUE(QString, slideSound, {})
    // Hidden while it is slid out, so that the scripts beside it go on listening.
    SCENE_REF(QQuickItem, trackPanel)
    SCENE_REF(QQuickItem, darkPanel)
    SCENE_REF(ScrollView, scrollview)
    SCENE_REF(Image, backgroundImage)
    SCENE_REF(Image, posterImage)
    SCENE_REF(Image, coverImage)
    SCENE_REF(Label, movieTitle)
    SCENE_REF(Label, musicTitle)
    SCENE_REF(Label, year)
    SCENE_REF(Label, copyright)
    SCENE_REF(Label, copyrightMusic)
    SCENE_REF(QQuickItem, playState)
    SCENE_REF(QQuickItem, pauseState)
    SCENE_REF(QQuickItem, loadState)
    SCENE_REF(MusicProgressTween, progressTween)
    SCENE_REF(QQuickItem, directorsPanel)
    SCENE_REF(Label, directorsText)
    SCENE_REF(QQuickItem, actorsPanel)
    SCENE_REF(Label, actorsText)
    SCENE_REF(QQuickItem, composersPanel)
    SCENE_REF(Label, composersText)
    SCENE_REF(QQuickItem, singersPanel)
    SCENE_REF(Label, singersText)
    SCENE_REF(Button, deezerButton)
    SCENE_REF(QQuickItem, deezerEnabledPanel)
    SCENE_REF(QQuickItem, deezerDisabledPanel)
    SCENE_REF(QQuickItem, partnerSynchro)
    SCENE_REF(QQuickItem, partnerSyncDone)
    SCENE_REF(Button, shareButton)
    SCENE_REF(QQuickItem, likeMark)
    SCENE_REF(Image, heartIcon)
    SCENE_REF(QQuickItem, serviceMark)
    SCENE_REF(QQuickItem, dislikeMark)
    SCENE_REF(Image, heartPlusIcon)
    SCENE_REF(QQuickItem, mandatoryText)

public:
    enum class Playback { Stopped, Loading, Playing };

    void setTexts(const TrackTexts& texts);
    // A picture chooses its frame by its shape; without one the address does.
    void setPicture(const Sprite& picture, const QString& posterUrl);
    void resetPictures();
    // The hearts, and everything that tells of the streaming partner.
    void setLike(bool liked, bool synced);

    Playback playback() const { return _playback; }
    void setPlayback(Playback playback);

private:
    Playback _playback = Playback::Stopped;
};
