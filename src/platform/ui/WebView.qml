import QtQuick
import Leitmotif

// Only WebEnginePage.qml names the browser engine, so nothing of it loads before the first load().
WebViewBase {
    id: view

    onLoadRequested: {
        engine.source = ""
        engine.setSource("WebEnginePage.qml", { view: view })
    }

    Loader {
        id: engine
        x: view.leftInset
        y: view.topInset
        width: view.width - x - view.rightInset
        height: view.height - y - view.bottomInset
        visible: view.shown
        // Its libraries take long to load, and the scene must not wait for them.
        asynchronous: true
        onStatusChanged: if (status === Loader.Error) view.reportLoad(false, "The web engine cannot be loaded.")
    }
}
