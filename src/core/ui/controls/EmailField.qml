import QtQuick
import Leitmotif

TextField {
    width: parent.width
    key: "Field.Email"
    icon: "mail_outline"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
