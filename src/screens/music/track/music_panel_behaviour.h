#pragma once

#include "model/catalogue/movie_link.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// One track row, of the library or of a match's results; see TrackRow.qml.
class MusicPanelBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, mainButton)
    SCENE_REF(Image, posterImage)
    SCENE_REF(Image, coverImage)
    SCENE_REF(Label, musicTitle)
    SCENE_REF(Label, movieTitle)
    SCENE_REF(QQuickItem, serviceCadre)
    // Holds the providers' icons while streaming is off; the next three serve while it is on.
    SCENE_REF(QQuickItem, servicesParent)
    SCENE_REF(Button, storeMusic)
    SCENE_REF(Button, storeMovie)
    SCENE_REF(QQuickItem, streamingMark)
    SCENE_REF(QQmlComponent, servicePrefab)
    SCENE_REF(Button, likeButton)
    SCENE_REF(Button, dislikeButton)
    SCENE_REF(QQuickItem, likeMark)
    SCENE_REF(QQuickItem, serviceMark)
    SCENE_REF(QQuickItem, dislikeMark)

public:
    void setTitles(const QString& music, const QString& movie);
    // The address chooses between the poster and the cover frame; a null sprite shows that frame's empty picture.
    void setPicture(const QString& posterUrl, const Sprite& picture);
    // Renders that picture while the row is out of sight; false when it was ready already.
    bool preparePicture() { return _picture && _picture->prepare(); }
    void setLike(bool liked, ServiceSyncType sync);
    // Also binds the store buttons.
    void setServices(const MovieLinks& links, const QString& movieId, const QString& musicId);
    // Binds the row and its hearts; the action learns which like the track's panel is to apply.
    void setOpenAction(const std::function<void(LikeType)>& open);
    void setStoresUsable(bool usable);

private:
    bool showStreamingServices(const MovieLinks& links, const QString& movieId, const QString& musicId);
    bool showProviderIcons(const MovieLinks& links);

    // The poster or the cover, whichever is shown.
    Image* _picture = nullptr;
};
