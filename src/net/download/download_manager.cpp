/*
 * Works through a queue of download packs, one at a time. Execute queues a pack and startNextPack
 * makes it current. Several requests start together through onParallelResponse, and those that
 * fail are retried one by one through onSingleResponse; a lone request goes straight to the second
 * way. Both ways end in finish, which calls the pack back, and then in giveWay, which clears the
 * state of the pack and starts the next one.
 */
#include "net/download/download_manager.h"

#include "core/config/settings.h"
#include "core/util/utils.h"
#include "net/download/www_client.h"
#include "platform/scene/objects.h"
#include "platform/time/guarded.h"

namespace {
int packCounter = 0;
}

// The address is made unique once, here, so all the attempts at a request use the same one.
DownloadManager::Request::Request(const QString& url, DownloadDelegate successCallback,
                                  DownloadDelegate failureCallback, qint64 maxBytes)
    : Url(Utils::SetUniqueUrl(url)), MaxBytes(maxBytes), SuccessCallback(std::move(successCallback)),
      FailureCallback(std::move(failureCallback)) {}

DownloadManager::Pack::Pack(Owner packOwner, std::vector<Request> requests, Action completeCallback,
                            Action errorCallback)
    : Id(packCounter++), owner(std::move(packOwner)), Requests(std::move(requests)),
      CompleteCallback(std::move(completeCallback)), ErrorCallback(std::move(errorCallback)) {}

void DownloadManager::awake() {
    // The first living manager keeps the place and a later one destroys itself. Once the first has
    // been destroyed, the next to awake takes over.
    if (instance && !instance->isDestroyed())
        destroy(object());
    else
        instance = this;
}

void DownloadManager::update() {
    if (_currentPack && !_currentPack->owner.alive())
        giveWay();
}

void DownloadManager::Execute(Pack pack) {
    // An empty pack completes at once, without queueing. In the queue it would stall, as no
    // response would ever come to move it on.
    if (pack.Requests.empty()) {
        if (pack.CompleteCallback && pack.owner.alive())
            pack.CompleteCallback();
        return;
    }
    _packs.push_back(std::move(pack));
    if (_currentPack)
        log(QString("Mise en attente du pack %1").arg(_packs.back().Id));
    else
        startNextPack();
}

void DownloadManager::startNextPack() {
    // Packs whose owner went away while they waited are dropped here without any callback.
    std::erase_if(_packs, [](const Pack& pack) { return !pack.owner.alive(); });
    if (_packs.empty())
        return;
    _currentPack = std::move(_packs.front());
    _packs.pop_front();
    log(QString("Téléchargement du pack %1").arg(_currentPack->Id));

    const int count = int(_currentPack->Requests.size());
    // A lone request gains nothing from the parallel round, so it goes straight to the longer
    // series of attempts.
    if (count == 1) {
        _remainingRequests = {0};
        downloadRemainingRequests();
        return;
    }
    for (int index = 0; index < count; ++index)
        download(index, {Settings::timeout1}, &DownloadManager::onParallelResponse);
}

// A time-out moves the request on to its next time-out. The last attempt has the longer one, and a file server that
// never answers fails it as an error would, so that the pack and those behind it go on.
void DownloadManager::download(int index, Timeouts timeouts, ResponseDelegate onResponse) {
    WWWClient client(_attempts, _currentPack->Requests[index].Url);
    client.MaxBytes = _currentPack->Requests[index].MaxBytes;
    if (timeouts.isEmpty()) {
        client.Timeout = Settings::timeout2;
    } else {
        client.Timeout = timeouts.takeFirst();
        // The list has already lost its first entry when the lambda copies it, so each time-out
        // leaves a shorter one. Starting with timeout1 and timeout2 gives three attempts, of
        // timeout1, timeout2 and timeout2 again; the parallel round starts with timeout1 alone and
        // has two.
        client.OnDisposed = [=, this, timeout = client.Timeout] {
            logRequest(index, QString("Timeout %1s").arg(timeout, 0, 'f', 1), LogType::Warning);
            download(index, timeouts, onResponse);
        };
    }
    client.OnDone = client.OnFail = [=, this](const HttpRequest& response) { (this->*onResponse)(response, index); };
    client.Request();
}

void DownloadManager::onParallelResponse(const HttpRequest& response, int index) {
    if (response.error().isEmpty()) {
        logRequest(index, "Téléchargé (pack)");
        notify(_currentPack->Requests[index].SuccessCallback, response, index);
    } else {
        logRequest(index, "Erreur (pack)", LogType::Warning);
        // The failure callback is not called yet, since the request gets another chance on its
        // own.
        _remainingRequests.push_back(index);
    }
    // Successes and failures both count, so the retries start when every request has had its final
    // response. With three requests of which index 1 failed, the third response brings the count
    // to 3 and leaves 1 to retry.
    if (++_packTryCount == _currentPack->Requests.size())
        downloadRemainingRequests();
}

void DownloadManager::downloadRemainingRequests() {
    if (_remainingRequests.empty()) {
        finish(true);
        return;
    }
    const int index = _remainingRequests.front();
    _remainingRequests.pop_front();
    download(index, {Settings::timeout1, Settings::timeout2}, &DownloadManager::onSingleResponse);
}

void DownloadManager::onSingleResponse(const HttpRequest& response, int index) {
    const Request& request = _currentPack->Requests[index];
    if (response.error().isEmpty()) {
        logRequest(index, "Téléchargé (seul)");
        // The callback comes first, because the next call may finish the pack and destroy the
        // request that this reference points into.
        notify(request.SuccessCallback, response, index);
        downloadRemainingRequests();
    } else {
        logRequest(index, "Erreur (seul)", LogType::Error);
        notify(request.FailureCallback, response, index);
        // One request that fails for good ends the whole pack: the indexes still in
        // _remainingRequests are not tried.
        finish(false);
    }
}

void DownloadManager::finish(bool success) {
    log(QString("Pack %1 : %2").arg(_currentPack->Id).arg(success ? "Téléchargé" : "Erreur"),
        success ? LogType::Log : LogType::Error);
    // The reference points into the current pack, so the callback has to run before giveWay resets
    // it.
    const Action& callback = success ? _currentPack->CompleteCallback : _currentPack->ErrorCallback;
    if (callback && _currentPack->owner.alive())
        guarded(callback);
    giveWay();
}

void DownloadManager::giveWay() {
    // The attempts end first, so that no late response of this pack reaches the next one, whose
    // indexes also start at 0. The next pack starts last, on a cleared list and count.
    _attempts.endLifetime();
    _currentPack.reset();
    _remainingRequests.clear();
    _packTryCount = 0;
    startNextPack();
}

void DownloadManager::logRequest(int index, const QString& text, LogType type) const {
    log(QString("%1.%2 : %3").arg(_currentPack->Id).arg(index).arg(text), type);
}

// A callback that fails must not stall the queue.
void DownloadManager::notify(const DownloadDelegate& delegate, const HttpRequest& response, int index) const {
    if (delegate && _currentPack->owner.alive())
        guarded([&] { delegate(response, index); });
}
