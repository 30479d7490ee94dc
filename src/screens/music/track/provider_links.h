#pragma once

#include "model/catalogue/movie_link.h"
#include "platform/time/event.h"
#include "platform/ui/sprite.h"

// The links that the settings allow, of those that the server sent.
MovieLinks acceptedLinks(const QList<Lien>& liens);

// Null for a provider that gets neither mark nor button.
Sprite providerIcon(ProviderType provider);

// Opens the store's page of the track or of its film, as the link says.
Action openLinkAction(const MovieLink& link, const QString& movieId, const QString& musicId);
