/*
 * Listens to its button from waking on; whether a click sounds is decided at that click, from
 * `force` and the button's state then.
 */
#include "core/ui/audio/button_sound.h"

#include "core/app/resources_manager.h"
#include "core/ui/audio/audio_manager.h"
#include "platform/ui/button.h"

void ButtonSound::awake() {
    auto* button = qobject_cast<Button*>(object());
    if (!button)
        return;
    button->onPointerClick.add(this, [this, button] {
        if (auto* audio = AudioManager::find(); audio && (force || button->interactable()))
            audio->PlaySound(ResourcesManager::instance()->buttonSound);
    });
}
