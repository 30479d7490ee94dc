#pragma once

#include "platform/ui/scroll_view.h"

// A list that makes only the cells in sight and reuses them as it scrolls.
class RecyclingList : public ScrollView {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecyclingListBase)
    VIEW_PROPERTY(int, count, setCount, 0)

public:
    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual int cellCount() const = 0;
        virtual double cellSize(int index) const = 0;
        virtual QQmlComponent* cellTemplate() const = 0;
        // The view may have shown another cell before.
        virtual void fillCell(QQuickItem* view, int index) = 0;
    };

    // Shows the source's cells from the top. The source must live in the same scene as the list.
    void reload(DataSource* source);

    // Called by the view each time one of its slots takes on an index.
    Q_INVOKABLE void fillSlot(QQuickItem* slot, int index);

Q_SIGNALS:
    // Brings that cell to the top, or as near as the end of the list allows.
    void scrollToCell(int index);

private:
    DataSource* _source = nullptr;
};
