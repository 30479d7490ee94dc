#pragma once

#include "model/experience/experience_symbol.h"
#include "platform/scene/properties.h"

#include <QQuickItem>

// A row of experience stars, filled by ExperienceManager::SetSymbols. SymbolRow.qml draws it.
class SymbolRow : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SymbolRowBase)
    // Of ExperienceSymbol, from left to right.
    VIEW_PROPERTY(QVariantList, symbols, setSymbols, {})
};
