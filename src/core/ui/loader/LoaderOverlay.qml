import QtQuick
import Leitmotif

// The loading indicator. It takes no taps, so a screen's way back stays usable.
Item {
    anchors.fill: parent

    LoaderManager { loader: reel }

    Spinner {
        id: reel

        // Below the middle, clear of the login screen's logo and of the quiz's countdown.
        anchors { centerIn: parent; verticalCenterOffset: 90 }
        visible: false
    }
}
