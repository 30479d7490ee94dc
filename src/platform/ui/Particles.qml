import QtQuick
import QtQuick.Particles
import Leitmotif

// Throws `count` copies of its sprite out of its own area at each play().
ParticleEffectBase {
    id: effect

    property int count: 24
    property real size: 26
    property real speed: 220
    property real gravity: 320
    property int lifeSpan: 1100
    property real colorVariation: 0

    onPlay: {
        system.running = true
        emitter.burst(count)
        rest.restart()
    }

    // A running system redraws the window even when it is empty.
    Timer { id: rest; interval: effect.lifeSpan * 1.4; onTriggered: system.running = false }

    ParticleSystem {
        id: system
        anchors.fill: parent
        running: false

        ImageParticle {
            source: effect.texture(effect.source)
            colorVariation: effect.colorVariation
            rotationVariation: 180
            rotationVelocityVariation: 240
        }
        Emitter {
            id: emitter
            anchors.fill: parent
            enabled: false
            maximumEmitted: effect.count * 2
            lifeSpan: effect.lifeSpan
            lifeSpanVariation: effect.lifeSpan / 4
            size: effect.size
            sizeVariation: effect.size / 3
            endSize: effect.size / 2
            velocity: AngleDirection { angleVariation: 360; magnitude: effect.speed; magnitudeVariation: effect.speed / 2 }
            acceleration: PointDirection { y: effect.gravity }
        }
    }
}
