import QtQuick
import QtWebEngine
import Leitmotif

// The page of a WebView. It has a profile of its own that caches nothing and takes its cookies with it, which spares
// clearHttpCache(): a load that starts during that call may never end.
WebEngineView {
    required property WebViewBase view

    objectName: "webPage"
    profile: WebEngineProfile { offTheRecord: true; httpCacheType: WebEngineProfile.NoCache }
    url: view.url
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    onNavigationRequested: request => view.allowsNavigation(request.url) ? request.accept() : request.reject()
    onContextMenuRequested: request => request.accepted = true
    onLoadingChanged: info => {
        if (info.status !== WebEngineView.LoadStartedStatus)
            view.reportLoad(info.status === WebEngineView.LoadSucceededStatus, info.errorString)
    }
}
