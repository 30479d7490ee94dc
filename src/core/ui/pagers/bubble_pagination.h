#pragma once

#include "platform/scene/component.h"
#include "platform/ui/button.h"

// One bubble of a BubblePagination.
class BubblePaginationButtonBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button)
    VIEW_PROPERTY(bool, current, setCurrent, false)
};

// A pager with one bubble for each page, made under its own object. Pages count from 1.
class BubblePagination : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, buttonPrefab)
    VIEW_PROPERTY(int, totalPages, setTotalPages, 0)

public:
    static inline Event<int> OnChangePage;

    void Init(int elementsCounter, int elementsPerPage);
    void GoToPage(int page, bool force = false);
    void GoPrevious() { GoToPage(_currentPage - 1); }
    void GoNext() { GoToPage(_currentPage + 1); }

private:
    QList<BubblePaginationButtonBehaviour*> _bubbles;
    int _currentPage = 0;
};
