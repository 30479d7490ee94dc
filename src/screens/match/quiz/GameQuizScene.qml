import QtQuick
import Leitmotif

GamePage {
    hasHeader: false
    overlay: [
        // Opaque, so that a pause is no time to think.
        Shade {
            id: intermission
            visible: false
            color: Theme.night

            Picture { x: -Viewport.sideRoom; width: 130; height: 260; source: "art/curtain" }
            Picture { x: parent.width + Viewport.sideRoom; width: 130; height: 260; source: "art/curtain"; transform: Scale { xScale: -1 } }
            Column {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.wide
                spacing: Theme.margin

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: 170; source: "art/popcorn" }
                Heading { width: parent.width; key: "GameQuiz.Paused"; size: Theme.heroSize; centered: true }
                Label { width: parent.width; key: "GameQuiz.PausedNote"; color: Theme.muted; centered: true; wrap: true }
                PrimaryButton {
                    objectName: "ResumeGame"
                    width: parent.width
                    icon: "play_arrow"
                    key: "GameQuiz.Resume"
                    onClicked: script.ResumeGame()
                }
            }
        },
        Tutorial {
            startButton: help
            titleKey: "Tuto.Quiz.Title"

            TutorialTip { art: "art/tutorial/headphones"; key: "Tuto.Quiz.Listen" }
            TutorialTip { art: "art/tutorial/stopwatch"; key: "Tuto.Quiz.Speed" }
            TutorialTip { icon: "star"; key: "Tuto.Quiz.Streak" }
            TutorialTip { icon: "exposure_neg_2"; key: "Tuto.Quiz.FiftyFifty" }
        }
    ]

    GameQuizCleanScript {
        id: script
        header: topBar.header
        xpParticleSystem: sparks
        timerParent: timers
        timerPrefab: TimerCell {}
        goldenDisc: turntable
        goldenDiscTween: turntable.tween
        questionPanel: question
        questionText: wording
        endText: verdict
        answerParent: answers
        answerPrefab: AnswerPanel {}
        removeBadAnswersButton: fiftyFifty
        removeBadAnswersMoneyPanel: fiftyFifty.pricePanel
        removeBadAnswersPriceText: fiftyFifty.priceLabel
        removeBadAnswersTween: fiftyFifty.tween
        pauseButton: pause
        tutorialButton: help
        pausePanel: intermission
        back: leave
        winSounds: ["answer_right_1", "answer_right_2", "answer_right_3", "answer_right_4", "answer_right_5"]
        loseSound: "answer_wrong"
        timeUpSound: "time_up"
        jokerSound: "joker"
        opponentSound: "opponent_answer"
    }

    Item {
        id: deck
        anchors { top: timers.bottom; topMargin: Theme.gap; bottom: question.top }
        width: parent.width

        Turntable {
            id: turntable
            anchors.centerIn: parent
            scale: Math.min(0.92, (deck.height - Theme.tight) / height)
            playing: script.discSpins
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            IconButton { id: pause; objectName: "PauseGame"; icon: "pause"; key: "GameQuiz.Pause"; filled: true; onClicked: script.PauseGame() }
            TutorialButton { id: help; objectName: "tutorialButton"; filled: true }
        }
        FiftyFiftyButton {
            id: fiftyFifty
            objectName: "HighlightBadAnswers"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.margin }
            onClicked: script.HighlightBadAnswers(2)
        }
    }
    MatchTopBar { id: topBar; y: Theme.gap }
    Row { id: timers; anchors { top: topBar.bottom; topMargin: Theme.gap } width: parent.width; height: 40; spacing: Theme.tight }
    Item {
        id: question
        anchors.bottom: answers.top
        width: parent.width
        height: 68

        Label { id: wording; anchors.fill: parent; strong: true; color: Theme.goldLight; centered: true; wrap: true; maxLines: 2 }
    }
    Heading {
        id: verdict
        anchors.fill: question
        size: Theme.scoreSize
        color: script.streak > 0 ? Theme.right : Theme.wrong
        centered: true

        NumberAnimation on scale { running: verdict.visible; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
    Column {
        id: answers

        readonly property real rowHeight: Math.max(Theme.tapSize, Math.min(Theme.rowHeight, parent.height * 0.096))

        anchors.bottom: parent.bottom
        width: parent.width
        height: 4 * rowHeight + 3 * spacing
        spacing: Theme.gap

        NumberAnimation on opacity { running: answers.visible; from: 0.3; to: 1; duration: Theme.quick }
    }
    LobbyReturnButton { id: leave; anchors.centerIn: deck }
    Particles {
        id: sparks
        x: topBar.me.x + topBar.me.stars.x
        y: topBar.y + topBar.me.y + topBar.me.stars.y
        width: topBar.me.stars.width
        height: topBar.me.stars.height
        count: 40
        size: 32
    }
}
