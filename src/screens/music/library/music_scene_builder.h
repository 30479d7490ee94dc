#pragma once

#include "core/ui/pools/indexed_prefab_pool.h"
#include "platform/scene/component.h"

// One page of the library's strip.
class MusicPageBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, rowsParent)
    // A page that is not costs nothing to draw.
    VIEW_PROPERTY(bool, inSight, setInSight, false)

Q_SIGNALS:
    void scrollToTop();
};

// Lays the library's rows out on pages, reusing both from one list to the next. A library may hold hundreds of tracks,
// so only a screenful is made at once; the rest of the page in sight and its two neighbours follow a few rows a frame,
// and the neighbours render their pictures before they come into sight.
class MusicSceneBuilder : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, listPrefab)
    SCENE_REF(QQmlComponent, itemPrefab)

public:
    // Takes a row and its index in the list.
    using InitItemAction = std::function<void(QQuickItem*, int)>;
    // Renders a row's pictures while its page is out of sight; false when they were ready already.
    using PrepareItemAction = std::function<bool(QQuickItem*)>;

    // The pages of a new list are there.
    static inline Event<> OnBuilt;

    void InitItems(InitItemAction init, PrepareItemAction prepare) {
        _initItemAction = std::move(init);
        _prepareItemAction = std::move(prepare);
    }
    void Build(int totalItems, int itemPerPage);
    void Clear();

    int pages() const { return _pageCount; }
    // Brings a page, counted from 0, into sight from its top. The one before stays for as long as it slides away.
    void show(int page, float slideSeconds);

protected:
    void update() override;

private:
    struct Page {
        MusicPageBehaviour* behaviour;
        IndexedPrefabPool items;
        int rows = 0;
        int filled = 0;
    };

    // Makes rows for the first of these pages that has fewer than it says; each is counted from the page in sight.
    void fillOne(std::initializer_list<std::pair<int, int>> pages);
    void fill(int page, int rows);
    // Spends some of `pictures` on the rows of a page out of sight.
    void prepare(int page, int& pictures);

    InitItemAction _initItemAction;
    PrepareItemAction _prepareItemAction;
    std::vector<Page> _lists;
    int _pageCount = 0;
    int _itemPerPage = 1;
    int _shown = 0;
};
