/*
 * Turns the server's link texts into a checked MovieLink. The JSON overload only gathers the texts
 * into a Lien and passes it to the other, so both kinds of input meet the same checks.
 */
#include "model/catalogue/movie_link.h"

#include "core/config/settings.h"
#include "core/util/utils.h"
#include "model/json_fields.h"

namespace {

constexpr auto SERVER_PROVIDER_ID = "id_fournisseur";
constexpr auto SERVER_TYPE = "type";

} // namespace

std::optional<MovieLink> MovieLink::CreateFromJSON(const Json& link) {
    Lien texts;
    readTextField(link, "fournisseur", texts.fournisseur);
    // Read second into the same text, so this key wins when a record has both.
    readTextField(link, SERVER_PROVIDER_ID, texts.fournisseur);
    readTextField(link, SERVER_TYPE, texts.type);
    return CreateFromJSON(texts);
}

std::optional<MovieLink> MovieLink::CreateFromJSON(const Lien& link) {
    const int provider = link.fournisseur.toInt();
    const auto type = LinkType(link.type.toInt());
    // Text that isn't a number becomes 0, which fails the provider's lower bound and matches
    // neither link type. The allowed list is compared with the raw text, not the number.
    if (!Settings::allowedProviderIds.contains(link.fournisseur) || provider < 1 ||
        provider >= Utils::CountEnum<ProviderType>() || (type != LinkType::Music && type != LinkType::Video))
        return {};
    return MovieLink{ProviderType(provider), type};
}

QString MovieLink::ToString() const {
    return QString("[MovieLink: provider=%1, type=%2]")
        .arg(Utils::EnumName(provider), type == LinkType::Music ? "Music" : "Video");
}
