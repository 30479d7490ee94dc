import QtQuick
import Leitmotif

OpponentPanelSkinBehaviour {
    playableSkin: RowSkin { backgroundColor: Theme.raised }
    unplayableSkin: RowSkin { backgroundColor: Theme.surface }
}
