import QtQuick
import Leitmotif

TextPage {
    id: page

    titleKey: "Login.Terms"

    TermsScript { dataText: page.label }
}
