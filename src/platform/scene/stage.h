#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

class GameTimeAnimationDriver;

// The window, its scaled canvas, and the frame. There is one per process; something else decides when frames run.
class Stage {
public:
    static constexpr double CanvasWidth = 540;
    static constexpr double MinCanvasHeight = 960;

    // Must come before the application object exists.
    static void prepareProcess();

    explicit Stage(QSize windowSize);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    // Quits normally: every component hears onApplicationQuit(), then is destroyed.
    ~Stage();

    void runFrame(double seconds);

    void setPaused(bool paused);
    bool isPaused() const { return _paused; }
    void setFocused(bool focused);

    static bool exists();
    static QQmlEngine* engine();
    static QQuickWindow* window();
    static QQuickItem* canvas();
    static QQuickItem* sceneLayer();
    static QQuickItem* keptLayer();

    // Window pixels per canvas unit.
    static double scaleFactor();

private:
    void fitCanvas();

    std::unique_ptr<GameTimeAnimationDriver> _animations;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _canvas = nullptr;
    QQuickItem* _sceneLayer = nullptr;
    QQuickItem* _keptLayer = nullptr;
    bool _paused = false;
    bool _focused = true;
};
