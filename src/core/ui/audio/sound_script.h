#pragma once

#include "core/ui/audio/audio_manager.h"

// Plays one of the packaged sounds when its scene calls for it.
class SoundScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, sound, {})

public:
    Q_INVOKABLE void PlaySound() { AudioManager::instance()->PlaySound(AudioClip::packaged(sound)); }
};
