import QtQuick
import Leitmotif

// What the winner's and the loser's screens share.
GamePage {
    id: page

    required property bool won

    hasHeader: false

    GameEndScript {
        id: script
        header: players.header
        ticketContainer: ticket
        goldAmountText: balance.label
        title: verdict
        moveAnimator: prize
        endSound: page.won ? "match_win" : "match_lose"
        drawSound: "match_draw"
        rollSound: "coins"
    }

    // The emblem takes whatever height the rest leaves.
    Item {
        id: emblem
        anchors { top: parent.top; topMargin: Theme.margin; bottom: verdict.top }
        width: parent.width

        Picture {
            anchors.centerIn: art
            width: 2.3 * art.width
            height: width
            source: page.won ? "art/rays" : "art/glow"
            opacity: page.won ? 1 : 0.4

            NumberAnimation on rotation { running: page.won; to: 90; duration: 12000; easing.type: Easing.OutSine }
        }
        Picture {
            id: art
            anchors.centerIn: parent
            width: Math.min(emblem.height, 260)
            height: width
            source: page.won ? "art/trophy" : script.draw ? "art/masks" : "art/broken_reel"

            NumberAnimation on scale { from: 0; to: 1; duration: 700; easing.type: Easing.OutBack }
        }
        Particles {
            id: confetti
            anchors.fill: art
            source: "art/particles/confetti"
            count: 70
            speed: 340
            lifeSpan: 2200
        }
        Timer { running: page.won; interval: Theme.slow; onTriggered: confetti.play() }
    }
    Heading {
        id: verdict
        anchors { bottom: players.top; bottomMargin: Theme.gap }
        width: parent.width
        size: Theme.heroSize
        color: page.won ? Theme.goldLight : Theme.text
        centered: true
    }
    FaceOff { id: players; anchors { bottom: rewards.top; bottomMargin: Theme.gap } showsScores: true }
    Item {
        id: rewards
        anchors { bottom: next.top; bottomMargin: Theme.margin }
        width: parent.width
        height: 110

        Picture {
            id: ticket
            x: Theme.tight
            width: 220
            height: 110
            visible: false
            source: "art/ticket"
            rotation: -5

            SequentialAnimation on scale {
                PropertyAction { value: 0 }
                PauseAnimation { duration: 1400 }
                ScriptAction { script: if (ticket.visible) stamp.PlaySound() }
                NumberAnimation { from: 2.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBounce }
            }

            SoundScript { id: stamp; sound: "best_score" }
            Heading {
                anchors.centerIn: parent
                width: 124
                key: "GameEnd.BestScore"
                size: Theme.leadSize
                color: Theme.textOnBright
                centered: true
                wrap: true
            }
        }
        Card {
            id: purse
            x: ticket.visible ? parent.width - width : (parent.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 256
            height: 88
            outlined: true

            GoldAmount {
                id: balance
                x: prize.move ? (parent.width - width) / 2 : Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                size: 48

                Behavior on x { enabled: prize.visible; NumberAnimation { duration: 450; easing.type: Easing.InOutQuad } }
            }
            // The gain waits beside the balance, then falls into it.
            AnimatorItem {
                id: prize

                property bool move: false

                x: move ? purse.width / 2 - width / 2 : purse.width - width - Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: gain.width
                height: gain.height
                opacity: move ? 0 : 1

                Behavior on x { enabled: prize.move; NumberAnimation { duration: 500; easing.type: Easing.InBack } }
                Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuart } }
                onVisibleChanged: if (move) sparks.play()

                Heading { id: gain; objectName: "gain"; text: "+" + script.gain }
            }
            Particles { id: sparks; anchors.fill: balance; source: "art/coin"; count: 14 }
        }
    }
    PrimaryButton {
        id: next
        objectName: "Next"
        anchors.bottom: parent.bottom
        width: parent.width
        key: "Match.Continue"
        onClicked: script.Next()
    }
}
