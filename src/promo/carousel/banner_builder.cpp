/*
 * Builds the carousel's list from the server's records, downloading a picture for each remote
 * banner. SetList lays out the banners in order and queues the downloads, whose handlers fill in
 * sprites or note failures by position. Once they end, the failed banners are dropped and the list
 * is raised through OnBannersBuilt. The state is static, so a new list replaces the one under way.
 */
#include "promo/carousel/banner_builder.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "net/download/download_manager.h"

namespace {

constexpr auto Tag = "Réseau";

Banner makeBanner(const QString& id, const InternalBannerBehaviour* internal, int actionType, const QString& action,
                  float seconds) {
    const auto type = ActionType(actionType);
    return {id, internal, type, ActionManager::GetAction(type, action), seconds};
}

} // namespace

void BannerBuilder::SetList(const QList<BannerInfo>& list) {
    // Handlers of an earlier batch write to _banners by position, so that batch must end before
    // the list is emptied.
    _downloads.endLifetime();
    _banners.clear();
    _failed.clear();
    if (list.isEmpty()) {
        useInternalBanners();
        return OnBannersBuilt.raise(_banners);
    }

    std::vector<DownloadManager::Request> requests;
    for (const BannerInfo& info : list) {
        const InternalBannerBehaviour* internal = nullptr;
        if (info.bannerType == BannerType::Internal) {
            // An internal banner is matched by objectName. An unknown name is skipped before
            // anything is appended, so it takes up no position.
            const auto named = std::ranges::find(_internalBanners, info.url, &QObject::objectName);
            if (named == _internalBanners.end())
                continue;
            internal = *named;
        } else {
            // The banner is appended below, so the size now is the position it will get. The
            // request's index would not do, since internal banners make no request.
            const auto fail = [position = _banners.size()](const HttpRequest&, int index) {
                Log::Error(Tag, "Erreur chargement image promo n°{0}", index + 1);
                _failed.insert(position);
            };
            const auto receive = [position = _banners.size(), fail](const HttpRequest& response, int index) {
                // Bytes that give no sprite count as a failure, just like a download that did not
                // arrive.
                _banners[position].sprite = Sprite::fromBytes(response.bytes());
                if (!_banners[position].sprite)
                    fail(response, index);
            };
            requests.emplace_back(Settings::urlProtocol + info.url, receive, fail);
        }
        _banners.append(makeBanner(info.id, internal, info.actionType, info.actionString, info.displayedDuration));
    }

    if (requests.empty())
        return onDownloadsEnded(true);
    DownloadManager::instance->Execute(
        {_downloads, std::move(requests), [] { onDownloadsEnded(true); }, [] { onDownloadsEnded(false); }});
}

// Runs after failures too, keeping what did arrive. If one of three pictures fails, two banners
// remain and are used; if two fail, the internal banners replace the survivor.
void BannerBuilder::onDownloadsEnded(bool complete) {
    if (!complete)
        Log::Error(Tag, "Erreur téléchargement images promos");
    // Backwards, so that a removal does not shift positions still to be checked. With 1 and 3
    // failed, removing 1 first would move 3 to 2.
    for (qsizetype position = _banners.size() - 1; position >= 0; --position)
        if (_failed.contains(position))
            _banners.removeAt(position);
    // Only pictures that could not be had bring the internal banners back: a server list of records that were all
    // left out stays empty, and the carousel goes on with what it shows.
    if (!_failed.isEmpty() && _banners.size() <= 1)
        useInternalBanners();
    OnBannersBuilt.raise(_banners);
}

void BannerBuilder::useInternalBanners() {
    _banners.clear();
    for (const InternalBannerBehaviour* internal : std::as_const(_internalBanners))
        _banners.append(makeBanner(QString::number(_banners.size()), internal, internal->actionType,
                                   internal->actionString, internal->displayedDuration));
}
