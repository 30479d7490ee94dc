import QtQuick
import Leitmotif

// Shows, just right of a list, which part of it is in sight.
Panel {
    required property Flickable view

    x: view.width + Theme.tight
    y: Math.max(0, Math.min(view.height - height, view.visibleArea.yPosition * view.height))
    width: 5
    height: Math.max(Theme.wide, view.visibleArea.heightRatio * view.height)
    radius: width / 2
    visible: view.contentHeight > view.height + 1
    color: view.moving ? Theme.muted : Theme.line
}
