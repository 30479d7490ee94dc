/*
 * Builds a button for each link whose provider has an icon, in an audio or a video group. Two
 * listeners feed it, one from the library's panel and one from the match's sheet, and each change
 * of track rebuilds both groups.
 */
#include "screens/music/panel/store_links.h"

#include "core/util/utils.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/music.h"
#include "model/match/fiche_film.h"
#include "platform/scene/objects.h"
#include "screens/music/panel/movie_detail_script.h"
#include "screens/music/panel/movie_sheet_script.h"
#include "screens/music/track/provider_links.h"

void StoreLinksBehaviour::show(const MovieLinks& links, const QString& movieId, const QString& musicId) {
    // Without this the previous track's buttons would stay beside the new ones.
    destroyChildren(audioButtonsParent);
    destroyChildren(videoButtonsParent);
    bool audio = false;
    bool video = false;
    for (const MovieLink& link : links) {
        const Sprite icon = providerIcon(link.provider);
        // A link skipped here does not count towards showing its panel either.
        if (!icon)
            continue;
        const bool isVideo = link.type == LinkType::Video;
        (isVideo ? video : audio) = true;
        auto* button =
            qobject_cast<Button*>(instantiate(linkPrefab, isVideo ? videoButtonsParent : audioButtonsParent));
        button->setSprite(icon);
        button->setText(Utils::EnumName(link.provider));
        button->setAction(this, openLinkAction(link, movieId, musicId));
    }
    audioPanel->setVisible(audio);
    videoPanel->setVisible(video);
    // Two video links and no audio one show the main and video panels; no usable link hides all
    // three.
    mainPanel->setVisible(audio || video);
}

void StoreLinksScript::onEnable() {
    listen(MovieDetailScript::OnDataChange, [this](const MoviePtr& movie, const MusicPtr& music) {
        buttons->show(movie->links, music->movieId, music->id);
    });
}

void GameStoreLinksScript::onEnable() {
    listen(MovieSheetScript::OnDataChange, [this](const FicheFilmPtr& sheet) {
        // The match's links pass through acceptedLinks() first; the library's are shown as they
        // come.
        buttons->show(acceptedLinks(sheet->Liens), sheet->Id, sheet->IdMusique);
    });
}
