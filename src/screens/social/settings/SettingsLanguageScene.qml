import QtQuick
import Leitmotif

GamePage {
    component TabFlag: Picture {
        x: Theme.margin
        y: (parent.height - height) / 2
        width: 36
        height: 27
        radius: 3
    }

    titleKey: "Settings.Language"

    SettingsLanguageScript { id: script; countries: countryPanel.list; languages: languagePanel.list }

    Tabs {
        id: tabs
        width: parent.width

        Tab {
            objectName: "SetCountryTab"
            key: "Settings.CountryTab"
            isOn: script.countryTab
            onClicked: script.SetCountryTab(true)

            TabFlag { sprite: countryPanel.list.flag }
        }
        Tab {
            objectName: "SetCountryTab"
            key: "Settings.LanguageTab"
            isOn: !script.countryTab
            onClicked: script.SetCountryTab(false)

            TabFlag { sprite: languagePanel.list.flag }
        }
    }
    Caption {
        id: note
        anchors.top: tabs.bottom
        width: parent.width
        height: 52
        key: script.countryTab ? "Settings.CountryNote" : "Settings.LanguageNote"
        centered: true
        shrink: true
    }
    FlagChoice {
        id: countryPanel
        objectName: "countryPanel"
        anchors { top: note.bottom; bottom: parent.bottom }
        width: parent.width
        visible: script.countryTab
    }
    FlagChoice { id: languagePanel; objectName: "languagePanel"; anchors.fill: countryPanel; visible: !script.countryTab }
}
