#pragma once

#include "core/log/class_logger.h"
#include "net/transfer_limits.h"
#include "platform/http/http_request.h"

#include <deque>

// The download queue. It runs one pack at a time: all its requests at once, then the failed ones one by one.
class DownloadManager : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT

public:
    // Receives the finished transfer and the request's position in its pack.
    using DownloadDelegate = std::function<void(const HttpRequest& response, int index)>;

    struct Request {
        // Adds the cache-busting query to the address.
        Request(const QString& url, DownloadDelegate successCallback, DownloadDelegate failureCallback = {},
                qint64 maxBytes = TransferLimit::Picture);

        QString Url;
        // Most downloads are pictures.
        qint64 MaxBytes;
        DownloadDelegate SuccessCallback;
        DownloadDelegate FailureCallback;
    };

    // Once its owner has gone a pack calls nothing more and gives way to the next one.
    struct Pack {
        Pack(Owner owner, std::vector<Request> requests, Action completeCallback = {}, Action errorCallback = {});

        int Id;
        Owner owner;
        std::vector<Request> Requests;
        Action CompleteCallback;
        Action ErrorCallback;
    };

    static inline QPointer<DownloadManager> instance;

    // Runs the pack now, or after those that came before it.
    void Execute(Pack pack);

protected:
    void awake() override;
    void update() override;

private:
    using Timeouts = QList<float>;
    using ResponseDelegate = void (DownloadManager::*)(const HttpRequest&, int);

    void startNextPack();
    void download(int index, Timeouts timeouts, ResponseDelegate onResponse);
    void onParallelResponse(const HttpRequest& response, int index);
    void downloadRemainingRequests();
    void onSingleResponse(const HttpRequest& response, int index);
    void finish(bool success);
    void giveWay();
    void logRequest(int index, const QString& text, LogType type = LogType::Log) const;
    void notify(const DownloadDelegate& delegate, const HttpRequest& response, int index) const;

    std::deque<Pack> _packs;
    std::optional<Pack> _currentPack;
    // The attempts of the current pack end with it.
    Lifetime _attempts;
    std::deque<int> _remainingRequests;
    std::size_t _packTryCount = 0;
};
