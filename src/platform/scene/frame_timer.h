#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Beats sixty times a second while anything is drawn, touched or received, and more slowly while nothing is: waking
// up is most of what a still screen costs.
class FrameTimer : public QTimer {
public:
    static constexpr std::chrono::milliseconds BusyInterval{16};
    static constexpr std::chrono::milliseconds RestInterval{50};

    FrameTimer();

    // Brings the next beat forward to now.
    void hurry() { setInterval(0); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void choosePace();

    QElapsedTimer _sinceActivity;
};
