pragma Singleton
import QtQuick

// A night at the cinema. Every colour, type size and spacing of the game is named here; sizes are canvas units.
QtObject {
    // Backgrounds, from the deepest up.
    readonly property color night: "#0B0E1A"
    readonly property color dusk: "#161C33"
    readonly property color surface: "#1B2238"
    readonly property color raised: "#27304D"
    readonly property color line: "#364063"
    readonly property color shade: "#E005070F"
    readonly property color pressedVeil: "#22FFFFFF"

    readonly property color text: "#F5F1E6"
    readonly property color muted: "#A9B1C9"
    readonly property color textOnBright: "#14172A"

    // Gold marks the one main action of a screen; green and red mean right and wrong, and nothing else.
    readonly property color gold: "#F2B640"
    readonly property color goldLight: "#FFD97A"
    readonly property color goldDeep: "#C9891B"
    readonly property color right: "#3CCB7F"
    readonly property color wrong: "#FF7069"
    readonly property color velvet: "#7A1F3D"
    readonly property color blue: "#7FA8F7"
    // Gold, silver and bronze.
    readonly property var podium: [gold, "#CBD2E3", "#D9925B"]
    readonly property color heart: "#F78FB8"

    readonly property string displayFont: "Bebas Neue"
    readonly property string textFont: "Inter"

    readonly property int captionSize: 17
    readonly property int bodySize: 21
    readonly property int leadSize: 24
    readonly property int subtitleSize: 30
    readonly property int titleSize: 40
    readonly property int scoreSize: 56
    readonly property int heroSize: 88

    readonly property int tight: 6
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int wide: 32

    readonly property int radius: 18
    readonly property int smallRadius: 10
    readonly property int tapSize: 72
    readonly property int iconSize: 34
    readonly property int rowHeight: 92
    readonly property int stripHeight: 95

    readonly property real disabledOpacity: 0.4
    readonly property int quick: 120
    readonly property int slow: 320
}
