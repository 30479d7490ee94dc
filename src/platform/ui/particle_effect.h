#pragma once

#include "platform/scene/properties.h"
#include "platform/ui/sprite_provider.h"

#include <QQuickItem>

// A burst of small pictures. Particles.qml draws it.
class ParticleEffect : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParticleEffectBase)
    // The id of the sprite that each particle shows.
    VIEW_PROPERTY(QString, source, setSource, {})

public:
    void setSprite(const Sprite& sprite) { setSource(sprite.id()); }

    Q_INVOKABLE QUrl texture(const QString& id) const { return SpriteProvider::url(Sprite::fromId(id), 64); }

Q_SIGNALS:
    // A controller calls this; the view carries it out.
    void play();
};
