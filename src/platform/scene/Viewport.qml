pragma Singleton
import QtQuick

// What the window shows beyond the canvas. The canvas keeps its width in a wide window and stands in the middle: the
// room at each side, in canvas units, is for backgrounds and decoration to run on to the window's edges.
QtObject {
    property real sideRoom: 0
}
