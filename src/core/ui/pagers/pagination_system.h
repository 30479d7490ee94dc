#pragma once

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

// The widgets of a text pager; see Pager.qml.
class PaginationBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, mainPanel)
    SCENE_REF(Button, previousPanel)
    SCENE_REF(Button, nextPanel)
    SCENE_REF(Label, pageNumber)
};

// Drives the text pager of one list at a time. Pages count from 1.
class PaginationSystem {
public:
    static inline Event<int> OnChangePage;

    // Takes the pager over, on page 1, without raising the event.
    static void Execute(PaginationBehaviour* behaviour, int elementsCounter, int elementsPerPage);
    static void goToPage(int page);

    static bool allowPrevious() { return _currentPage > 1; }
    static bool allowNext() { return _currentPage < _totalPages; }

private:
    static void refresh();

    static inline QPointer<PaginationBehaviour> _behaviour;
    static inline int _currentPage = 0;
    static inline int _totalPages = 0;
};
