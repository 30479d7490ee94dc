#pragma once

#include "drive/scene_probe.h"

#include <QStringList>

#include <ctime>
#include <functional>
#include <stdexcept>

class Stage;

// Plays the game as a person would, on a stepped clock. Game time moves only in wait(), step() and until().
// Positions are in canvas units. An operation that cannot be done throws a Driver::Failure.
class Driver : public QObject {
public:
    struct Failure : std::runtime_error {
        explicit Failure(const QString& reason) : runtime_error(reason.toStdString()) {}
    };

    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double DefaultPatience = 30;

    // No display and no sound card, unless the environment names them. Must come before the application exists.
    static void prepareProcess();

    static constexpr std::chrono::milliseconds DefaultTransferPatience{1000};

    // The real time that a new transfer gets to finish before game time moves on.
    std::chrono::milliseconds transferPatience = DefaultTransferPatience;

    explicit Driver(Stage& stage);
    ~Driver() override;

    QString scene() const;
    QList<SeenItem> see();
    // The Nth visible item of that name.
    QQuickItem* item(const QString& name, int index = 0);
    int count(const QString& name);
    bool shows(const QString& name) { return count(name) > 0; }
    QString text(const QString& name, int index = 0);
    // Whether a visible label, input or button holds that text, in any letter case.
    bool showsText(const QString& text);
    const QStringList& opened() const { return _opened; }
    void shot(const QString& file);

    void tap(const QString& name, int index = 0);
    void tap(QQuickItem* target);
    void tapAt(QPointF position);
    void drag(const QString& name, QPointF distance);
    void dragFrom(QPointF position, QPointF distance);
    // Unlike a drag, it takes a frame for each move and lets go at speed.
    void swipe(QPointF position, QPointF distance);
    void back();
    void type(const QString& name, const QString& text);

    void step();
    void wait(double seconds);
    // Until that scene is active or such an item is visible.
    void until(const QString& name, double seconds = DefaultPatience);
    void until(const std::function<bool()>& condition, double seconds = DefaultPatience);
    void suspend(double seconds);

    // Lays the scene out and draws it.
    void render();

    // From now on every frame is drawn, and reported with the work done since the one before: input, events, the
    // game's frame and drawing, but not the wait for transfers.
    using FrameObserver = std::function<void(double milliseconds, bool loadedScene)>;
    void timeFrames(clockid_t clock, FrameObserver observer);

private:
    void work(const std::function<void()>& task);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void sendMouse(QEvent::Type type, QPointF position);
    QPointF reach(QQuickItem* target);

    Stage& _stage;
    QStringList _opened;
    bool _rendering = false;
    quint64 _eventTime = 0;
    clockid_t _clock = CLOCK_MONOTONIC;
    FrameObserver _frameObserver;
    double _workMilliseconds = 0;
};
