/*
 * Fills article and chart rows from editorial records and fetches article pictures. Both `show`
 * overloads of an article pass through `setTexts` and then settle the flag. The picture comes
 * separately: `pictureRequest` only describes a download, its caller gathers such requests, and
 * `downloadPictures` queues them as one pack. A chart row gets its rank and texts from `show`,
 * while its shop button is touched only by `showStore`.
 */
#include "screens/music/editorial/edito_rows.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "model/shared_sprite.h"
#include "platform/http/http_request.h"
#include "screens/music/track/provider_links.h"

void ArticleBehaviour::setTexts(const QString& headline, const QString& text, const QString& linkText,
                                const QString& linkUrl) {
    title->setText(headline);
    article->setText(text);
    if (!link)
        return;
    link->setVisible(!linkUrl.isEmpty());
    link->setText(linkText);
    // The address is captured by value, since the click comes long after the caller's reference
    // has gone.
    link->setAction(this, [linkUrl] { GameManager::instance()->OpenUrl(linkUrl); });
}

void ArticleBehaviour::show(const EventInfo& event, const QString& text) {
    setTexts(event.title, text, event.link_text, event.link_url);
    flag->setVisible(!event.country_code.isEmpty());
    if (!event.country_code.isEmpty())
        flag->setSprite(CountryManager::instance()->GetFlagSprite(event.country_code));
}

void ArticleBehaviour::show(const OSTInfo& ost, const QString& text) {
    setTexts(ost.title, text, ost.link_text, ost.link_url);
    flag->setVisible(false);
    // The shared cover fills the row until the soundtrack's own arrives through `pictureRequest`;
    // it stays if that download brings no usable image.
    picture->setSprite(sharedSprite(&ResourcesManager::CoverMusicVide));
    if (playlist)
        playlist->setText(ost.playlist);
}

DownloadManager::Request ArticleBehaviour::pictureRequest(const QString& fileName, Action arrived) {
    return {Settings::RepertoireImagesEdito() + fileName,
            callback([this, arrived = std::move(arrived)](const HttpRequest& response, int) {
                // Bytes that don't decode leave the present picture in place, and `arrived` is not
                // run.
                const Sprite sprite = Sprite::fromBytes(response.bytes());
                if (!sprite)
                    return;
                picture->setSprite(sprite);
                if (arrived)
                    arrived();
            })};
}

void TopLikeTrackBehaviour::show(const TopLikeInfo& row, int rank) {
    static const QMap<QString, const Sprite ResourcesManager::*> arrows{{"UP", &ResourcesManager::UpRanking},
                                                                        {"LOW", &ResourcesManager::LowRanking},
                                                                        {"EQUAL", &ResourcesManager::EqualRanking}};
    rankNumber->setText(QString::number(rank));
    // A state outside the map yields a null member pointer, so the arrow keeps the sprite it had.
    if (const auto arrow = arrows.value(row.stateRanking))
        arrowRanking->setSprite(sharedSprite(arrow));
    title->setText(row.title);
    track->setText(row.track);
}

void TopLikeTrackBehaviour::showStore(const TopLikeInfo& row) {
    // A record without links counts as an empty list, which leaves the button as it is.
    for (const Lien& lien : row.links.value_or(QList<Lien>())) {
        const auto link = MovieLink::CreateFromJSON(lien);
        if (!link || link->provider != ProviderType::Amazon)
            continue;
        linkAmazon->setVisible(true);
        // The chart knows no film ids.
        linkAmazon->onClick.add(this, openLinkAction(*link, row.id_musique, row.id_musique));
    }
}

void downloadPictures(Owner owner, PictureRequests requests) {
    if (!requests.empty())
        DownloadManager::instance->Execute({std::move(owner), std::move(requests)});
}
