/*
 * Turns the links sent by the server into what a track row needs: a keyed collection, an icon for
 * a provider and an action for a button. The functions keep no state between calls apart from the
 * icon table.
 */
#include "screens/music/track/provider_links.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/catalogue/provider_sprite.h"

MovieLinks acceptedLinks(const QList<Lien>& liens) {
    MovieLinks links;
    for (const Lien& lien : liens) {
        const auto link = MovieLink::CreateFromJSON(lien);
        // Logged before the test, so a link that was turned down still leaves a line, with nothing
        // after the colon.
        Log::Info("MovieMusic", "movieLink:" + (link ? link->ToString() : QString()));
        if (link)
            links.insert(link->key(), *link);
    }
    return links;
}

Sprite providerIcon(ProviderType provider) {
    // Built at the first call and then shared by all later ones.
    static const ProviderSprite providerSprites[] = {
        {ProviderType::Amazon, Sprite::packaged("art/providers/store_bag")},
        {ProviderType::Google, Sprite::packaged("art/providers/store_play")},
        {ProviderType::Apple, Sprite::packaged("art/providers/store_note")},
        {ProviderType::Deezer, Sprite::packaged("art/providers/streaming")},
    };
    const auto* entry = std::ranges::find(providerSprites, provider, &ProviderSprite::provider);
    return entry == std::end(providerSprites) ? Sprite() : entry->icon;
}

Action openLinkAction(const MovieLink& link, const QString& movieId, const QString& musicId) {
    // The id is chosen and copied now, so the action outlives the arguments: a Video link takes
    // the film's id, any other type the track's.
    return [link, id = link.type == LinkType::Video ? movieId : musicId] {
        GameManager::instance()->openLink(id, link.type, link.provider);
    };
}
