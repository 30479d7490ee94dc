/*
 * Fetches the page named by `prefix` while the loader runs, and leaves the label empty until the
 * text arrives.
 */
#include "screens/match/rules/text_page_script.h"

#include "core/ui/loader/loader_manager.h"
#include "screens/match/login/text_page.h"

void TextPageScript::start() {
    dataText->setText({});
    LoaderManager::Play();
    downloadTextPage(prefix, callback([this](const QString& text) {
                         LoaderManager::Stop();
                         dataText->setText(text);
                     }));
}
