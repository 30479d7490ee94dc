#include "server/web/pages.h"

#include "server/api/stores.h"
#include "server/api/validation.h"
#include "server/web/exchange.h"
#include "server/web/library_pin.h"

// Nothing that a client sends is ever written into a page, so nothing needs escaping.
namespace server {
namespace {

constexpr const char* layout = R"html(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{{title}}</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-content: center; text-align: center;
         background: #0B0E1A; color: #F5F1E6; font: 18px/1.5 Inter, sans-serif }
  main { max-width: 24em; padding: 24px }
  h1 { margin: 0; color: #F2B640; font: bold 48px/1.1 "Bebas Neue", sans-serif }
  form { margin: 0 }
  a, button { display: block; box-sizing: border-box; width: 100%; margin-top: 16px; padding: 18px; border: 0;
              border-radius: 14px; background: #27304D; color: inherit; font: inherit; font-weight: 600;
              text-decoration: none; cursor: pointer }
  .main { background: #F2B640; color: #0B0E1A }
</style>
<main><h1>{{title}}</h1>{{body}}</main>
)html";

// A form without an action posts to the page's own address, token included.
const Localized signInBody{
    R"(<p>This page stands in for Deezer. Link your account, and the tracks you like are marked as synchronised.</p>
<form method="post"><button id="link" class="main">Link my account</button></form>
<a id="cancel" href="leitmotif://cancel">Not now</a>)",
    R"(<p>Cette page tient lieu de Deezer. Lie ton compte, et les morceaux que tu aimes seront synchronisés.</p>
<form method="post"><button id="link" class="main">Lier mon compte</button></form>
<a id="cancel" href="leitmotif://cancel">Pas maintenant</a>)"};

// The body is markup rather than plain text, since it lands inside the layout's main element. The
// title appears twice there, in the head and as the heading.
void sendPage(Response& response, const std::string& title, const std::string& body, int status = 200) {
    response.status = status;
    response.set_content(fillIn(layout, {{"title", title}, {"body", body}}), "text/html; charset=utf-8");
}

// The web view hears a page through the addresses of our own scheme that it goes to.
std::string tellGame(const std::string& message) {
    // The script goes to the address as soon as the page loads, and the link leads there too if
    // the script does not run. The message ends up inside quotes in both places, so it must hold
    // none: the callers pass only "error" and "success".
    return fillIn(R"(<a id="done" class="main" href="{{url}}">OK</a><script>location.href = "{{url}}"</script>)",
                  {{"url", "leitmotif://" + message}});
}

void partnerSignIn(Game& game, const Request& request, Response& response) {
    // Held to the end of the handler, so that finding the player, changing him and saving him are
    // one step for whoever else takes this mutex.
    const std::scoped_lock lock(game.mutex);
    auto player = game.players.loggedInWith(request.get_param_value("token"));
    // Checked before the method, so that an unknown token gets the 403 page for the form as well
    // as for its posting.
    if (!player)
        return sendPage(response, "Session expired", tellGame("error"), 403);
    if (request.method != "POST")
        return sendPage(response, "Deezer", signInBody.in(player->language));
    // Set before the save, which is given the player with the flag already on. Posting the form
    // again sets the same flag and answers with success once more.
    player->streaming = true;
    game.players.save(*player);
    sendPage(response, Localized{"Account linked", "Compte lié"}.in(player->language), tellGame("success"));
}

// What to search a store for: the film, or the tune and its composer. Empty for an unknown code.
std::string subjectOf(const Catalogue& catalogue, const StoreOffer& offer, const std::string& code, Language language) {
    const Track* track = catalogue.track(code);
    // Outside films the code must name a track: the subject is then its title and composer, as
    // "title, composer".
    if (!sellsFilms(offer))
        return track ? track->tune->title.in(language) + ", " + track->tune->composer : "";
    // For a film the code may name a track, which leads to its work, or the work itself. A track
    // without a work gives an empty subject.
    const Work* work = track ? track->work : catalogue.work(code);
    return work ? work->title.in(language) : "";
}

// The player leaves this machine only if he chooses to.
void storeLink(const Catalogue& catalogue, const Request& request, Response& response) {
    const Language language = languageOf(request.get_param_value("langue"));
    for (const StoreOffer& offer : storeOffers) {
        // Worked out for each offer, because the same code gives a film's title for one and a tune
        // for another.
        const std::string subject = subjectOf(catalogue, offer, request.get_param_value("code"), language);
        // The client's values are only compared here; the page is built from the offer and the
        // catalogue. The subject is percent-encoded in the address, so that a space or an & in a
        // title stays within the search.
        if (request.get_param_value("store") == offer.provider && request.get_param_value("type") == offer.type &&
            !subject.empty())
            return sendPage(response, subject,
                            fillIn(R"(<a class="main" rel="noreferrer" href="{{url}}">{{label}}</a>)",
                                   {{"url", offer.searchUrl + httplib::detail::encode_query_param(subject)},
                                    {"label", Localized{"Search on ", "Chercher sur "}.in(language) + offer.name}}));
    }
    // Reached when no offer has both this store and this type, or when the one that has them finds
    // no subject for the code.
    sendPage(response, Localized{"Unknown link", "Lien inconnu"}.in(language), "", 404);
}

void contact(const Request& request, Response& response) {
    const Localized body{"<p>This server runs on your own machine: whoever started it is the one to ask.</p>",
                         "<p>Ce serveur tourne sur ta machine : adresse-toi à la personne qui l'a lancé.</p>"};
    sendPage(response, "Contact", body.in(languageOf(request.get_param_value("l"))));
}

} // namespace

void addPageRoutes(httplib::Server& http, Game& game) {
    // The game is bound by reference, as bind_front would otherwise copy it, so it must outlive
    // the server's handlers.
    const httplib::Server::Handler signIn = std::bind_front(partnerSignIn, std::ref(game));
    http.Get(R"(/connexion_deezer\.php)", signIn);
    http.Post(R"(/connexion_deezer\.php)", readingTheForm(signIn));
    // The patterns are regular expressions, hence the escaped dots.
    http.Get(R"(/consulte_lien\.php)", std::bind_front(storeLink, std::cref(game.catalogue)));
    http.Get(R"(/contact/index\.php)", contact);
}

} // namespace server
