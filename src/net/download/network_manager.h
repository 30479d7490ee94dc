#pragma once

#include "net/download/webgl_audio_streaming.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/sprite.h"

#include <optional>

// Single downloads. They go on across scene changes, so a caller that may be gone by then wraps its callback in
// Component::callback() or Owner::guard(). Every address gets the cache-busting query.
class NetworkManager {
public:
    using TextCallback = std::function<void(const std::optional<QString>& text)>;
    using ErrorCallback = std::function<void(const QString& error)>;
    using ImageCallback = std::function<void(const Sprite& picture)>;
    // The status is that of the last response: 0 when there was none, -1 after a time-out.
    using AudioCallback = std::function<void(const AudioClip& clip, int status)>;

    // One attempt without a time-out. Without `fail`, a failure calls `done` with nothing.
    static void DownloadText(const QString& url, TextCallback done, ErrorCallback fail = {});
    // Both make two attempts; after a failure the picture or clip is null.
    static void DownloadImage(const QString& url, ImageCallback callback);
    static void DownloadAudio(const QString& url, AudioCallback callback);

    // For a browser build only.
    static float webGLDuration();
    static Routine webGLCoroutine(QString url, AudioCallback callback);

private:
    static WebGLAudioStreaming& webGLService();
};
