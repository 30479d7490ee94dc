import QtQuick
import Leitmotif

// The track sheet of a match's results, for the page's `overlay`. Hand `sheetScript` to the controller and put the
// button that goes on (`width: parent.width`) in `toolbar`.
TrackPanel {
    id: panel

    // Hidden while the sheet is open.
    required property Item resultsToolbar
    readonly property alias sheetScript: controller

    script: controller

    MovieSheetScript { id: controller; view: panel.view; resultsToolbar: panel.resultsToolbar; movieToolbar: panel.footer }
    GameStoreLinksScript { buttons: panel.links }
}
