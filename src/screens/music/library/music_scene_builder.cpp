#include "screens/music/library/music_scene_builder.h"

#include "core/log/log.h"
#include "core/ui/pagers/page_count.h"
#include "platform/scene/objects.h"

namespace {

constexpr int RowsInSight = 8;
// For the page in sight, and for its neighbours.
constexpr int RowsPerFrame = 1;
constexpr int PicturesPerFrame = 2;

} // namespace

void MusicSceneBuilder::Build(int totalItems, int itemPerPage) {
    _itemPerPage = std::max(itemPerPage, 1);
    _pageCount = pageCount(totalItems, _itemPerPage);
    _shown = 0;
    while (std::ssize(_lists) < _pageCount)
        _lists.push_back({instantiate<MusicPageBehaviour>(listPrefab, object()), IndexedPrefabPool(itemPrefab)});

    int left = totalItems;
    int made = 0;
    for (Page& page : _lists) {
        page.rows = std::min(left, _itemPerPage);
        page.filled = 0;
        left -= page.rows;
        made += std::max(page.rows, page.items.Count());
        page.behaviour->object()->setVisible(page.rows > 0);
        page.behaviour->setInSight(false);
        for (int row = 0; row < page.items.Count(); ++row)
            page.items.Item(row)->setVisible(false);
    }
    Log::Info("MusicSceneBuilder", "Lists: {0} | Items: {1}", QString("%1/%2").arg(_pageCount).arg(_lists.size()),
              QString("%1/%2").arg(totalItems).arg(made));
    OnBuilt.raise();
}

void MusicSceneBuilder::Clear() {
    cancelInvoke();
    _lists.clear();
    _pageCount = 0;
}

void MusicSceneBuilder::show(int page, float slideSeconds) {
    if (page < 0 || page >= _pageCount)
        return;
    _shown = page;
    fill(page, RowsInSight - _lists[page].filled);
    _lists[page].behaviour->setInSight(true);
    Q_EMIT _lists[page].behaviour->scrollToTop();

    cancelInvoke();
    invoke("hideOtherPages", slideSeconds, [this] {
        for (int other = 0; other < _pageCount; ++other)
            _lists[other].behaviour->setInSight(other == _shown);
    });
}

// A page that slides into sight makes at once the rows of its screenful that are missing, and renders all their
// pictures, which takes longer than a frame. So the neighbours get their rows alongside the page in sight, their first
// screenful first, and then render their pictures a few a frame, as they come in.
void MusicSceneBuilder::update() {
    fillOne({{0, _itemPerPage}});
    fillOne({{1, RowsInSight}, {-1, RowsInSight}, {1, _itemPerPage}, {-1, _itemPerPage}});
    int pictures = PicturesPerFrame;
    for (const int page : {_shown + 1, _shown - 1})
        prepare(page, pictures);
}

void MusicSceneBuilder::fillOne(std::initializer_list<std::pair<int, int>> pages) {
    for (const auto [offset, rows] : pages) {
        const int page = _shown + offset;
        if (page >= 0 && page < _pageCount && _lists[page].filled < std::min(rows, _lists[page].rows))
            return fill(page, RowsPerFrame);
    }
}

void MusicSceneBuilder::prepare(int page, int& pictures) {
    if (page < 0 || page >= _pageCount || !_prepareItemAction)
        return;
    const Page& list = _lists[page];
    for (int row = 0; row < list.filled && pictures > 0; ++row)
        pictures -= int(_prepareItemAction(list.items.Item(row)));
}

void MusicSceneBuilder::fill(int page, int rows) {
    Page& list = _lists[page];
    for (; rows > 0 && list.filled < list.rows; --rows) {
        const int row = list.filled++;
        _initItemAction(list.items.Create(row, list.behaviour->rowsParent), page * _itemPerPage + row);
    }
}
