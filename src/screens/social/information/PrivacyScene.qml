import QtQuick
import Leitmotif

TextPage {
    id: page

    titleKey: "Privacy.Title"

    ConfidentialiteScript { dataText: page.label }
}
