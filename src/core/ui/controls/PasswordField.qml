import Leitmotif

TextField {
    width: parent.width
    key: "Field.Password"
    icon: "lock_outline"
    masked: true
}
