/*
 * Downloads texts, pictures and audio excerpts as coroutines and gives the result to a callback.
 * The public methods prepare the address and start the matching coroutine through
 * CoroutineManager. A text gets one attempt, pictures and audio get two, and a failure reaches the
 * callback as an empty value, an error or a status. The browser variant first waits for its
 * streaming service to say whether the file is available, then takes the same audio path.
 */
#include "net/download/network_manager.h"

#include "core/app/coroutine_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "net/polling.h"
#include "net/transfer_limits.h"
#include "platform/device/console.h"
#include "platform/time/clock.h"

namespace {

constexpr int Attempts = 2;
constexpr auto TimeoutError = "Timeout";

QString prepareUrl(const QString& url) {
    const QString prepared = Utils::SetUniqueUrl(url);
    Log::Info("Network ->", prepared);
    return prepared;
}

void logError(const HttpRequest& request) {
    Log::Error("Error while loading " + request.url() + " : " + request.error());
}

bool succeeded(const HttpRequest& request) {
    // Both tests are needed: a transfer that timed out may carry no error and yet is not done.
    return request.isDone() && request.error().isEmpty();
}

int parseResponseCode(const QString& statusLine) {
    const QStringList parts = statusLine.split(' ');
    // A status line needs three parts: "HTTP/1.1 200 OK" gives 200, while "HTTP/1.1 200" has two
    // and gives 0.
    if (parts.size() < 3) {
        Console::error("invalid response status: " + statusLine);
        return 0;
    }
    // toInt gives 0 for a part that is no number, so 0 stands for an unknown status in each of
    // these cases.
    bool isNumber = false;
    const int code = parts[1].toInt(&isNumber);
    if (!isNumber)
        Console::error("invalid response code: " + parts[1]);
    return code;
}

int getResponseCode(const HttpHeaders& headers) {
    if (headers.contains("STATUS"))
        return parseResponseCode(headers["STATUS"]);
    Console::error(headers.isEmpty() ? "no response headers." : "response headers has no STATUS.");
    return 0;
}

Routine watchedAttempt(HttpRequest::Ptr request, float timeout) {
    // Returns on a finished transfer as well as on a time-out, so the caller has to look at the
    // request to know which it was.
    co_await pollTransfer(request, timeout);
    if (!request->error().isEmpty())
        logError(*request);
}

// Start-up waits on its texts, so they are looked at every frame. A server that never answers fails them as an error
// would, after the time-out of a picture's attempt.
Routine finishedOrTimedOut(HttpRequest::Ptr request, float timeout) {
    const double start = Clock::time();
    while (!request->isDone()) {
        // After giveUp the loop goes round without waiting for a frame, so it relies on giveUp
        // making the request done.
        if (isOverdue(start, timeout))
            request->giveUp(TimeoutError);
        else
            co_await nextFrame();
    }
}

Routine downloadText(QString url, NetworkManager::TextCallback done, NetworkManager::ErrorCallback fail) {
    const auto request = HttpRequest::get(url, TransferLimit::Text);
    co_await finishedOrTimedOut(request, Settings::timeout2);
    if (succeeded(*request)) {
        Log::Info("Network <-", request->text());
        // A failure goes to fail with its text when there is one. With done alone, it arrives as
        // nullopt, which differs from an empty text that was downloaded.
        if (done)
            done(request->text());
    } else if (fail) {
        logError(*request);
        fail(request->error());
    } else if (done) {
        done(std::nullopt);
    }
}

// The pictures of a long list arrive together, and decoding them all in one frame would make it stutter.
bool takeTurnToDecode() {
    constexpr int PicturesPerFrame = 2;
    static auto frame = Clock::frame();
    static int decoded = 0;
    // exchange stores the current frame and returns the earlier one, so the count restarts on the
    // first call of a new frame. The statics are shared by all picture downloads: five that are
    // ready together are decoded over three frames, as 2, 2 and 1.
    if (std::exchange(frame, Clock::frame()) != Clock::frame())
        decoded = 0;
    return ++decoded <= PicturesPerFrame;
}

Routine downloadImage(QString url, NetworkManager::ImageCallback callback) {
    HttpRequest::Ptr request;
    for (int tentatives = 0; tentatives < Attempts; ++tentatives) {
        request = HttpRequest::get(url, TransferLimit::Picture);
        // Pictures get the longer time-out on both attempts, while audio starts with the shorter
        // one.
        co_await watchedAttempt(request, Settings::timeout2);
        if (succeeded(*request))
            break;
    }
    if (!request->isDone())
        Log::Error("image TIMEOUT ABORT !");
    // A failed picture waits for its turn as well, and its callback then gets an empty Sprite.
    while (!takeTurnToDecode())
        co_await nextFrame();
    if (callback)
        callback(succeeded(*request) ? Sprite::fromBytes(request->bytes()) : Sprite());
}

// A browser hides the status, so its own check of availability stands in for it.
Routine downloadAudio(QString url, NetworkManager::AudioCallback callback, std::optional<bool> available) {
    HttpRequest::Ptr request;
    for (int tentatives = 0; tentatives < Attempts; ++tentatives) {
        const float timeout = tentatives == 0 ? Settings::timeout1 : Settings::timeout2;
        Log::Info("Reseau", "chargement musique tentative {0} timeout={1}", tentatives, timeout);
        request = HttpRequest::get(url, TransferLimit::Excerpt);
        co_await watchedAttempt(request, timeout);
        if (succeeded(*request))
            break;
    }
    if (!request->isDone()) {
        Log::Info("Reseau", "Audio TIMEOUT ABORT !");
        // A status of -1 means that no attempt finished. The return keeps the code below from
        // reading the headers of an unfinished transfer. The callback is called without a check,
        // so one must be given.
        callback({}, -1);
        co_return;
    }
    // With available set, the status is 200 or 404 and the headers are not read; without it, the
    // status line decides. A transfer that ended with an error still reports its status, with an
    // empty clip.
    const int status = available ? (*available ? 200 : 404) : getResponseCode(request->responseHeaders());
    Log::Info("responseCode: " + QString::number(status));
    callback(succeeded(*request) ? AudioClip::fromBytes(request->bytes()) : AudioClip(), status);
}

} // namespace

void NetworkManager::DownloadText(const QString& url, TextCallback done, ErrorCallback fail) {
    CoroutineManager::Run(downloadText(prepareUrl(url), std::move(done), std::move(fail)));
}

void NetworkManager::DownloadImage(const QString& url, ImageCallback callback) {
    CoroutineManager::Run(downloadImage(prepareUrl(url), std::move(callback)));
}

void NetworkManager::DownloadAudio(const QString& url, AudioCallback callback) {
    CoroutineManager::Run(downloadAudio(prepareUrl(url), std::move(callback), std::nullopt));
}

float NetworkManager::webGLDuration() {
    return webGLService().duration();
}

Routine NetworkManager::webGLCoroutine(QString url, AudioCallback callback) {
    // The answer on availability must be in before isAvailable is read. The download then runs as
    // a coroutine of its own, so this one ends before the callback is called.
    co_await webGLService().AvailabilityCoroutine();
    CoroutineManager::Run(downloadAudio(prepareUrl(url), std::move(callback), webGLService().isAvailable()));
}

WebGLAudioStreaming& NetworkManager::webGLService() {
    // Created on first use and then shared, so that webGLDuration asks the same service that
    // webGLCoroutine waited for.
    static WebGLAudioStreaming service;
    return service;
}
