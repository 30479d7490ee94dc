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
    // Made by makeAhead() as well, hidden, for a part that a later screen shows at once.
    Q_PROPERTY(bool ahead MEMBER _ahead)

public:
    explicit Deferred(QQuickItem* parent = nullptr);

    QQuickItem* item() const { return _item; }

    // Makes the content of every part marked `ahead` that is in a window, shown or not: for a quiet moment after the
    // first screen is drawn, so that the screen that shows it has nothing more to build.
    static void makeAhead();

signals:
    void itemChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void makeOnceShown();
    void make();

    QQmlComponent* _content = nullptr;
    QPointer<QQuickItem> _item;
    bool _ahead = false;
};
