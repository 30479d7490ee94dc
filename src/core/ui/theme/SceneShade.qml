pragma Singleton
import QtQuick

// Whether a scene has put up a shade of its own, as an open tutorial does. The strips, kept above every scene, darken
// with it, as they do under a popup.
QtObject {
    // The one that is up, if any: a scene that goes leaves the next one's alone.
    property Item shade: null
    readonly property bool up: shade !== null && shade.visible

    // A press on a strip's shade, for the scene's shade to take as its own: the strip lies over it.
    signal stripPressed()

    function press() {
        if (up)
            stripPressed()
    }
}
