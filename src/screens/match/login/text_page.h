#pragma once

#include <QString>

#include <functional>

// Downloads one of the file server's text pages ("cgu_", "regles_", "confidentialite_") in the player's language.
// A failed download gives an empty text.
void downloadTextPage(const QString& prefix, std::function<void(const QString&)> done);
