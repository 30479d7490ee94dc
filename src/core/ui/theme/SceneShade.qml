pragma Singleton
import QtQuick

// Whether a scene has put up a shade of its own, as an open tutorial does. The strips, kept above every scene, darken
// with it, as they do under a popup.
QtObject {
    property bool up: false
}
