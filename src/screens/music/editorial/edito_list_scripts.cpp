/*
 * Builds the lists of events, soundtracks and chart tracks. The article lists share
 * EditoSummaryScript::clickedArticle: that row gets the full text, and the others a teaser whose
 * button stores its own index and reloads the scene, so that the list is built again around it.
 */
#include "screens/music/editorial/edito_list_scripts.h"

#include "core/app/scenes.h"
#include "model/editorial/edito_handler.h"
#include "platform/scene/objects.h"
#include "screens/music/editorial/edito_summary_script.h"

namespace {

// As ArticleList.qml lays them out.
constexpr double IntroHeight = 60;
constexpr double SeparatorHeight = 30;

QString teaserOf(const QString& text) {
    constexpr int length = EditoSummaryScript::TeaserLength;
    return text.size() < length ? text : text.left(length) + EditoSummaryScript::Ellipsis;
}

} // namespace

// Call it once for a list: othersPrefabs only grows, and a second run would add the same heights
// to the scroll again. The body stands in this file, so its callers do too.
template <class Record>
QList<ArticleBehaviour*> EditoListBehaviour::build(const QList<Record>& records) {
    QList<ArticleBehaviour*> rows;
    for (int i = 0; i < records.size(); ++i) {
        if (i > 0)
            instantiate(separatorPrefab, rowsParent);
        const bool open = i == EditoSummaryScript::clickedArticle;
        auto* row = rows.emplace_back(instantiate<ArticleBehaviour>(open ? detailPrefab : teaserPrefab, rowsParent));
        row->show(records[i], open ? records[i].text : teaserOf(records[i].text));
        if (open)
            continue;
        row->readButton->setAction(this, [i] {
            EditoSummaryScript::clickedArticle = i;
            Scenes::Reload();
        });
        // Only the rows above the open one push it down, so only they count for the scroll.
        if (i < EditoSummaryScript::clickedArticle)
            othersPrefabs.append(row->object());
    }
    return rows;
}

void EditoListBehaviour::scrollToDetail() {
    if (EditoSummaryScript::clickedArticle > 0)
        startRoutine(scrollOnceLaidOut());
}

Routine EditoListBehaviour::scrollOnceLaidOut() {
    // The new rows get their heights from the layout, which has not run yet when they are created.
    co_await nextFrame();
    double y = IntroHeight;
    // Two rows above, 100 and 120 high, give 60 + 130 + 150 = 340, the top of the open article.
    for (const QQuickItem* row : std::as_const(othersPrefabs))
        y += row->height() + SeparatorHeight;
    Q_EMIT scrollView->scrollTo(y);
}

void EditoEventsScript::start() {
    const auto& events = EditoHandler::events();
    const int open = EditoSummaryScript::clickedArticle;
    // value() gives null for an index outside the list, so with no open article nothing is
    // downloaded or scrolled, and events[open] is not reached.
    if (auto* detail = list->build(events).value(open))
        downloadPictures(this, {detail->pictureRequest(events[open].url_poster, [this] { list->scrollToDetail(); })});
}

void EditoOSTScript::start() {
    const auto& osts = EditoHandler::osts();
    const auto rows = list->build(osts);
    PictureRequests requests;
    for (int i = 0; i < rows.size(); ++i)
        requests.push_back(rows[i]->pictureRequest(osts[i].url_poster));
    downloadPictures(this, std::move(requests));
    list->scrollToDetail();
}

void EditoTopLikeScript::start() {
    for (int rank = 0; const TopLikeInfo& track : EditoHandler::topLikes()) {
        auto* row = instantiate<TopLikeTrackBehaviour>(topLikeTrackPrefab, topLikeTrackParent);
        // Incremented before use, so the first track has rank 1.
        row->show(track, ++rank);
        row->showStore(track);
    }
}
