#pragma once

#include "platform/time/routine.h"

#include <QString>

// Plays an excerpt from its address instead of downloading it first. Times are in seconds.
class IAudioStreamingService {
public:
    virtual ~IAudioStreamingService() = default;

    // Whether the player is ready, and the error text when it is not.
    Event<bool, QString> OnReady;

    virtual float currentTime() const = 0;
    virtual float duration() const = 0;
    virtual void Init() = 0;
    virtual void Create(const QString& url) = 0;
    // A time-out of -1 waits for readiness without a limit.
    virtual void Play(float timeout, float startTime) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

// The bridge to a browser's audio player. Outside a browser, whatever reaches that player throws.
class WebGLAudioStreaming : public IAudioStreamingService, public Lifetime {
public:
    float currentTime() const override;
    float duration() const override;
    void Init() override {}
    void Create(const QString& url) override;
    void Play(float timeout, float startTime) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    // Known once AvailabilityCoroutine() has ended.
    bool isAvailable() const { return _isAvailable; }
    Routine AvailabilityCoroutine();

private:
    Routine readyCoroutine(float timeout);

    bool _isAvailable = false;
};
