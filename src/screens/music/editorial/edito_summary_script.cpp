/*
 * Builds the editorial front page once, in `start`: event teasers, soundtrack teasers with their
 * covers, then the head of the chart. `addTeasers` serves both kinds of record, and the rows it
 * returns let the soundtracks' covers be requested in a single pack. The buttons pass the choice
 * of article on through the static `clickedArticle`, which outlives the change of scene.
 */
#include "screens/music/editorial/edito_summary_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/util/text_extensions.h"
#include "model/editorial/edito_handler.h"
#include "platform/scene/objects.h"

namespace {

// The index is stored before the scene changes, so that the next scene can read it from its start.
Action openArticle(const QString& scene, int index) {
    return [scene, index] {
        EditoSummaryScript::clickedArticle = index;
        GameManager::instance()->goToScene(scene);
    };
}

} // namespace

template <class Record>
QList<ArticleBehaviour*> EditoSummaryScript::addTeasers(const QList<Record>& records, int limit, QQuickItem* parent,
                                                        Button* viewAll, const QString& scene) {
    QList<ArticleBehaviour*> rows;
    // Stops at whichever is smaller, the limit or the list: a limit of 3 with 2 records makes 2
    // rows and 1 separator, and an empty list makes none.
    for (int i = 0; i < limit && i < records.size(); ++i) {
        if (i > 0)
            instantiate(separatorPrefab, parent);
        auto* row = rows.emplace_back(instantiate<ArticleBehaviour>(articlePrefab, parent));
        row->show(records[i], TextExtensions::TruncateAtWord(records[i].text, TeaserLength, Ellipsis));
        row->readButton->setAction(this, openArticle(scene, i));
    }
    // Set even without rows; -1 also wipes the index left by an earlier teaser.
    viewAll->setAction(this, openArticle(scene, -1));
    return rows;
}

void EditoSummaryScript::start() {
    addTeasers(EditoHandler::events(), Settings::Edito::eventNumber, eventParent, viewAllEvents, "EditoEvents");

    const auto& osts = EditoHandler::osts();
    const auto rows = addTeasers(osts, Settings::Edito::ostNumber, ostParent, viewAllOSTs, "EditoOST");
    PictureRequests covers;
    // Row i belongs to record i, because `addTeasers` starts at the first record and skips none;
    // there can be fewer rows than records.
    for (int i = 0; i < rows.size(); ++i)
        covers.push_back(rows[i]->pictureRequest(osts[i].url_poster));
    downloadPictures(this, std::move(covers));

    addChart();
}

void EditoSummaryScript::addChart() {
    const auto& chart = EditoHandler::topLikes();
    topLikePanel->setVisible(!chart.isEmpty());
    // Ranks count from 1, so `chart[0]` is shown as 1.
    for (int i = 0; i < Settings::Edito::topLikeNumber && i < chart.size(); ++i)
        instantiate<TopLikeTrackBehaviour>(trackPrefab, topLikeParent)->show(chart[i], i + 1);
    seeAllTopLike->setAction(this, [] { Scenes::Load("EditoTopLike"); });
}

void EditoSummaryScript::Leave() {
    // Shown straight after the login, it has the game's first scene still ahead of it.
    if (Scenes::history().contains("Lobby"))
        Scenes::GoBack();
    else
        GameManager::instance()->FirstGoToScene(true);
}
