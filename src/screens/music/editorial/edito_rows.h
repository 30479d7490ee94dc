#pragma once

#include "model/editorial/edito_records.h"
#include "net/download/download_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using PictureRequests = std::vector<DownloadManager::Request>;

// An event or a soundtrack, as a teaser (ArticleTeaser.qml) or in full (ArticleDetail.qml).
class ArticleBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, title)
    SCENE_REF(Label, article)
    SCENE_REF(Image, flag)
    // An event's photo or a soundtrack's cover.
    SCENE_REF(Image, picture)
    // Of a teaser.
    SCENE_OPTIONAL_REF(Button, readButton)
    // Of a full article.
    SCENE_OPTIONAL_REF(Label, playlist)
    SCENE_OPTIONAL_REF(Button, link)

public:
    // `text` is the record's, whole or shortened.
    void show(const EventInfo& event, const QString& text);
    void show(const OSTInfo& ost, const QString& text);
    // The download that gives the row its picture, for the caller to queue.
    DownloadManager::Request pictureRequest(const QString& fileName, Action arrived = {});

private:
    void setTexts(const QString& headline, const QString& text, const QString& linkText, const QString& linkUrl);
};

// One track of the chart of the most liked; see ChartRow.qml.
class TopLikeTrackBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, rankNumber)
    SCENE_REF(Image, arrowRanking)
    SCENE_REF(Label, title)
    SCENE_REF(Label, track)
    SCENE_REF(Button, linkAmazon)

public:
    void show(const TopLikeInfo& row, int rank);
    void showStore(const TopLikeInfo& row);
};

// Gives the requests to the download queue as one pack.
void downloadPictures(Owner owner, PictureRequests requests);
