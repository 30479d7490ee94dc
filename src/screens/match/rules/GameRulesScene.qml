import QtQuick
import Leitmotif

TextPage {
    id: page

    titleKey: "Rules.Title"

    GameRulesScript { dataText: page.label }
}
