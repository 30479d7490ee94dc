#pragma once

#include <QQmlComponent>
#include <QQuickItem>

// Makes its content the first time it is shown, and keeps it: for the rarely seen parts of what stays loaded all
// run, which would otherwise be built before the first frame.
class Deferred : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* content MEMBER _content REQUIRED)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)

public:
    explicit Deferred(QQuickItem* parent = nullptr);

    QQuickItem* item() const { return _item; }

signals:
    void itemChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void makeOnceShown();

    QQmlComponent* _content = nullptr;
    QPointer<QQuickItem> _item;
};
