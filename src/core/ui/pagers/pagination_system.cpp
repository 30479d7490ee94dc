/*
 * Keeps the page state of one shared text pager. Execute() binds the widgets, and their clicks
 * lead to goToPage(), which redraws before it raises the event, so listeners find the new page in
 * place.
 */
#include "core/ui/pagers/pagination_system.h"

#include "core/ui/pagers/page_count.h"

void PaginationSystem::Execute(PaginationBehaviour* behaviour, int elementsCounter, int elementsPerPage) {
    _behaviour = behaviour;
    _currentPage = 1;
    _totalPages = pageCount(elementsCounter, elementsPerPage);
    refresh();
    // The page is read at the click, not when the action is set.
    behaviour->previousPanel->setAction(behaviour, [] { goToPage(_currentPage - 1); });
    behaviour->nextPanel->setAction(behaviour, [] { goToPage(_currentPage + 1); });
}

void PaginationSystem::goToPage(int page) {
    // The pointer turns null once the pager is destroyed, and later calls then do nothing.
    if (!_behaviour || page < 1 || page > _totalPages)
        return;
    _currentPage = page;
    refresh();
    OnChangePage.raise(page);
}

void PaginationSystem::refresh() {
    _behaviour->mainPanel->setVisible(_totalPages > 1);
    _behaviour->pageNumber->setText(QString("%1/%2").arg(_currentPage).arg(_totalPages));
    _behaviour->previousPanel->setVisible(allowPrevious());
    _behaviour->nextPanel->setVisible(allowNext());
}
