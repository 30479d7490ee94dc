pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// A page of running text, as the file server writes it: paragraphs parted by blank lines, and headings, the lines that
// begin with "# ", each over what follows it. Hand `source` to the controller, which fills it with the whole text.
Column {
    id: page

    readonly property alias source: holder
    property int size: Theme.bodySize

    spacing: Theme.gap

    Label { id: holder; width: parent.width; visible: false }

    Repeater {
        model: {
            const blocks = []
            for (const part of holder.text.split(/\n[ \t]*\n/)) {
                let lines = []
                const close = () => {
                    if (lines.length > 0)
                        blocks.push(lines.join("\n"))
                    lines = []
                }
                for (const line of part.split("\n")) {
                    if (line.startsWith("# ")) {
                        close()
                        blocks.push(line)
                    } else if (line.trim() !== "") {
                        lines.push(line.trim())
                    }
                }
                close()
            }
            return blocks
        }

        Item {
            id: block

            required property string modelData
            required property int index
            readonly property bool heading: modelData.startsWith("# ")
            // A heading stands apart from what comes before it, and close to what it heads.
            readonly property real gapAbove: heading && index > 0 ? Theme.margin : 0

            width: page.width
            height: line.height + gapAbove

            Label {
                id: line
                y: block.gapAbove
                width: parent.width
                text: block.heading ? block.modelData.slice(2).trim() : block.modelData
                display: block.heading
                size: block.heading ? Theme.subtitleSize : page.size
                color: block.heading ? Theme.goldLight : Theme.text
                wrap: true
            }
        }
    }
}
