/*
 * Holds artwork shared between screens. The constant sprites and the sound are set when the
 * component is constructed, so they are ready when awake() fills the avatar map from them and from
 * the packaged files. Other code finds the component through instance().
 */
#pragma once

#include "core/app/mono_singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/sprite.h"

// The sprites, colours and click sound that several screens share.
class ResourcesManager : public Component, public MonoSingleton<ResourcesManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, redColor, {})
    SCENE_VALUE(QColor, greenColor, {})
    SCENE_VALUE(QColor, scoreInactiveColor, {})
    SCENE_VALUE(QColor, scoreActiveColor, {})

public:
    const Sprite infoIcon = Sprite::packaged("art/popup/info");
    const Sprite warningIcon = Sprite::packaged("art/popup/warning");
    const Sprite messengerIcon = Sprite::packaged("art/popup/message");

    const Sprite unreadBubble = Sprite::icon("mark_chat_unread");
    const Sprite readBubble = Sprite::icon("chat_bubble_outline");
    const Sprite blockedBubble = Sprite::icon("speaker_notes_off");
    const Sprite lockedBubble = Sprite::icon("lock");

    // Also stored under "0" in the map, and the usual fallback of GetAvatarIcon().
    const Sprite avatarAnonyme = Sprite::packaged("art/placeholder_avatar");
    // The same path that awake() builds for the id "1".
    const Sprite accountAvatar = Sprite::packaged("art/avatars/1");
    const Sprite AfficheFilmVide = Sprite::packaged("art/placeholder_poster");
    const Sprite CoverMusicVide = Sprite::packaged("art/placeholder_cover");

    const Sprite UpRanking = Sprite::icon("trending_up");
    const Sprite LowRanking = Sprite::icon("trending_down");
    const Sprite EqualRanking = Sprite::icon("trending_flat");

    const AudioClip buttonSound = AudioClip::packaged("click");

    // The avatar icons that the server can name, by id; "0" is the anonymous one.
    QMap<QString, Sprite> avatarIconDict;

    // Pass true for `returnull` to get an empty sprite, not the anonymous avatar, when the id is
    // unknown.
    Sprite GetAvatarIcon(const QString& avatarId, bool returnull = false) const;

protected:
    // Until this has run the map is empty, and every look-up gives the fallback.
    void awake() override;
};
