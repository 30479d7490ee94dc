// The least that a Qt Quick program does: a window with a line of text. Prints "Bare" once it is drawn.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 432; height: 768; visible: true; Text { text: 'Bare' } }");
    QObject::connect(
        qobject_cast<QQuickWindow*>(engine.rootObjects().first()), &QQuickWindow::frameSwapped, &engine,
        [] { std::cout << "Bare" << std::endl; }, Qt::SingleShotConnection);
    return QCoreApplication::exec();
}
