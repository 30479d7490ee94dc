/*
 * Keeps the chosen country in step between local storage, the server and the local player's title
 * country, and turns codes into flag sprites.
 */
#include "core/l10n/country_manager.h"

#include "core/app/game_manager.h"
#include "core/storage/data_storage.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "platform/data/resources.h"

namespace {

constexpr auto countryKey = "Country";

} // namespace

void CountryManager::awake() {
    currentCountry = DataStorage::GetString(countryKey);
    for (const QString& name : Resources::list("flags"))
        _countries << name.toUpper();
}

// The connection and the local player must exist before a known code is set, since both are used
// unchecked.
void CountryManager::SetCountry(const QString& code, bool volontaire) {
    if (!_countries.contains(code))
        return;
    currentCountry = code;
    DataStorage::SetString(countryKey, code);
    GameManager::cnx->CnxChangePays(code, volontaire);
    GameManager::playersManager->moi->PaysTitres = code;
}

// Known codes are upper case but the sprite path is lower: "FR" gives "flags/fr", while "fr" is
// unknown here and gets the default flag.
Sprite CountryManager::GetFlagSprite(const QString& code) const {
    return _countries.contains(code) ? Sprite::packaged("flags/" + code.toLower()) : defaultFlag;
}
