/*
 * Sends a batch of numbered sub-requests as one form and hands the answer to the post's router. A
 * post goes from sendServerRequest through exchange and receiveResponse to readEnvelope. When the
 * answer says that the login has expired, onLoginExpired parks the post in _waitingPosts and
 * reconnexion logs in again; OnPlayerLogin then sends the parked posts once more under the new
 * token. These steps share recoencours, _awaitingReloginAnswer and the queue, which endReconnexion
 * resets together.
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/polling.h"
#include "net/transfer_limits.h"
#include "responses/routers.h"

#include <QUuid>

namespace {

// Raised through OnCnxErreurGenerale, the same signal that carries the server's own err_ge codes,
// when both tries have timed out.
constexpr int TimeoutError = 10;
// Bounds two counts: the re-logins in a row without an accepted answer, and those that one post
// has waited for.
constexpr int MaxRelogins = 5;

// Until the server gives the installation its id, posts go by one made up for the run, so that the server can tell a
// post sent again after a time-out from the first post of another installation.
QString installationId() {
    static const QString madeUp = QUuid::createUuid().toString(QUuid::Id128);
    const QString given = GameManager::playersManager->moi->Idapp();
    return given.isEmpty() ? madeUp : given;
}

bool meansLoginExpired(int globalError) {
    return globalError == 2 || globalError == 6;
}

void addPromoCounters(Json& batch) {
    using enum Connexions::PromoCounter;
    // The source of the counters is optional. Without it, or with no counters of a kind, the key
    // stays out of the batch, which lets CnxPromos test whether there is anything to send.
    if (!Connexions::takePromoCounters)
        return;
    for (const auto& [code, kind] : {std::pair{"51", Seen}, std::pair{"52", Clicked}})
        if (const auto counters = Connexions::takePromoCounters(kind); counters && !counters->empty())
            batch[code] = *counters;
}

void reportUnreadableAnswer() {
    GameManager::instance()->OpenErrorPopup(0, true);
}

} // namespace

void Connexions::send(const QString& label, Json batch, ResponseRouter router) {
    sendServerRequest(label, std::move(batch), std::move(router), retourConnexionErreur);
}

void Connexions::CnxPromos() {
    Json batch = Json::object();
    addPromoCounters(batch);
    // The post has neither router nor error handler, so its answer is not read. sendServerRequest
    // skips this label when it adds counters, as they have just been taken here.
    if (!batch.empty())
        sendServerRequest("CnxPromos", std::move(batch), {}, {});
}

void Connexions::SendRequest(std::shared_ptr<IServerRequest> request) {
    SendPackage(CreatePackage().AddRequest(std::move(request)));
}

void Connexions::SendPackage(const ServerPackage& package) {
    Json batch = Json::object();
    QStringList labels;
    for (const auto& request : package.serverRequests()) {
        // The id is the key, so two requests with the same id in one package would leave just the
        // later one's parameters in the batch.
        batch[std::to_string(request->id())] = request->parameters();
        labels << request->label();
    }
    // The lambda holds its own copy of the package, which outlives this call and is there when the
    // answer comes. Each request gets the whole envelope and has to find its own part.
    send(labels.join('|'), std::move(batch), [package](const Json& envelope) {
        for (const auto& request : package.serverRequests())
            request->ReceiveServerResponse(envelope);
    });
}

void Connexions::sendServerRequest(const QString& label, Json batch, ResponseRouter router,
                                   TransportErrorHandler onError) {
    if (!QStringList{"CnxDeconnexion", "CnxPassOublie", "CnxPromos"}.contains(label))
        addPromoCounters(batch);
    const QString text = writeJson(batch);
    Log::Info("Server ->", text);

    // The counter grows with each post and stays the same when the post is sent again, so it also
    // gives the order of sending. relogin is the number of the re-login that this post performs,
    // and 0 for any other post.
    ServerPost post{.counter = ++IDT,
                    .label = label,
                    .form = {},
                    .router = std::move(router),
                    .onError = std::move(onError),
                    .relogin = recoencours && label == "CnxConnexion" ? _relogins : 0};
    post.form.addField("dde", text);
    post.form.addField("idt", QString::number(post.counter));
    post.form.addField("token", GameManager::playersManager->Token());
    post.form.addField("idapp", installationId());
    post.form.addField("version", Settings::VERSION());
    startRoutine(exchange(std::move(post)));
}

// A first try and, after a time-out, one more with the very same form.
Routine Connexions::exchange(ServerPost post) {
    // Stays null until a try is done, even one done with an error: an error ends the loop, and
    // just a time-out leads to the second try.
    HttpRequest::Ptr answered;
    for (int tentatives = 0; tentatives < 2 && !answered; ++tentatives) {
        if (tentatives > 0)
            Log::Info("Serveur", "Nouvelle tentative suite à échec");
        const float timeout = tentatives == 0 ? Settings::timeout1 : Settings::timeout2;
        const auto request =
            HttpRequest::post(Settings::MasterURL() + Settings::NomServeur, post.form, TransferLimit::Answer);
        Log::Info("Serveur", "Coroutine avec timeout {0}", timeout);
        co_await pollTransfer(request, timeout);
        if (request->isDone()) {
            Log::Info("Serveur", "retour réussi pour essai n°{0}", tentatives);
            answered = request;
        } else {
            Log::Info("Serveur", "TIMEOUT TRY {0}", tentatives + 1);
        }
    }

    // This comes before any shared state is touched. A late answer to an abandoned login could
    // otherwise clear the flag of a newer re-login.
    if (isAbandoned(post)) {
        // The player has logged in or out since: this answer, or this failure, belongs to a session that is over.
        Log::Info("Serveur", "Re-login ended by the player: its post {0} is left unread", post.counter);
        co_return;
    }
    // The flag falls before the answer is read. If the login post itself is told that the login
    // has expired, onLoginExpired must start another re-login or give up, not queue that post to
    // wait for itself.
    if (post.relogin != 0)
        _awaitingReloginAnswer = false;
    if (answered) {
        receiveResponse(post, *answered);
    } else {
        Log::Info("Serveur", "TIMEOUT ABORT !");
        OnCnxErreurGenerale.raise(TimeoutError);
        failPost(post);
    }
}

void Connexions::receiveResponse(const ServerPost& post, const HttpRequest& response) {
    if (!response.error().isEmpty()) {
        Log::Info("Serveur", "Erreur de connexion : " + response.error());
        if (post.onError)
            post.onError(response.error());
        failPost(post);
        return;
    }
    // Errors have been dealt with above, so a post without a router still reports a failed
    // transfer; just its good answer is dropped.
    if (!post.router)
        return;

    Log::Info("Server <-", response.text());
    const auto envelope = parseJson(response.text());
    if (!envelope || !envelope->is_object()) {
        reportUnreadableAnswer();
        failPost(post);
        return;
    }
    // This also catches what the router throws, so an answer with an unexpected shape ends as a
    // failed post and a popup instead of escaping from the coroutine.
    try {
        readEnvelope(post, *envelope);
    } catch (const std::exception& failure) {
        Log::Exception("Serveur", failure);
        reportUnreadableAnswer();
        failPost(post);
    }
}

void Connexions::readEnvelope(const ServerPost& post, const Json& envelope) {
    // A missing err_ge counts as 0, which is success. One that is there but is no number throws,
    // and receiveResponse turns that into an unreadable answer.
    const Json* globalError = member(envelope, "err_ge");
    const auto code = globalError ? intOf(*globalError) : 0;
    if (!code)
        throw std::invalid_argument("err_ge is no number");
    if (meansLoginExpired(*code)) {
        onLoginExpired(post, *code);
        return;
    }
    if (*code != 0) {
        OnCnxErreurGenerale.raise(*code);
        failPost(post);
        return;
    }

    // Any accepted answer ends the run of failed re-logins, not just a login's.
    tentativereco = 0;
    post.router(envelope);

    // The presence of rep78 is enough and its value is not read, while rep82 must be an object.
    // Both are handled after the router has had the envelope.
    if (envelope.contains("rep78")) {
        Log::Info("Server", "Force reload playlists");
        if (auto* playlists = PlaylistManager::instance())
            playlists->SetReload();
    }
    if (const Json* notice = member(envelope, "rep82"); notice && notice->is_object())
        OnServerNotice.raise(*notice);
}

// Posts that expire together wait for one and the same re-login. A good login answer resets `tentativereco`, so each
// post also keeps a count of its own: a server that accepts every login and expires every post cannot loop for ever.
void Connexions::onLoginExpired(const ServerPost& post, int code) {
    const auto exhausted = [](const ServerPost& waiting) { return waiting.relogins >= MaxRelogins; };
    // A re-login is already on its way, so the post joins the queue instead of starting a second
    // one. If it has used up its five, it fails alone and the others go on waiting.
    if (_awaitingReloginAnswer) {
        if (exhausted(post)) {
            OnCnxErreurGenerale.raise(code);
            failPost(post);
        } else {
            ++_waitingPosts.emplace_back(post).relogins;
        }
        return;
    }

    // A login post is not queued, since reconnexion makes a new one. An ordinary post is queued
    // before the limits are checked, so that dropWaitingPosts fails it with the rest; the login
    // post has to be failed separately.
    if (post.relogin == 0)
        _waitingPosts.push_back(post);
    if (tentativereco >= MaxRelogins || std::ranges::any_of(_waitingPosts, exhausted)) {
        OnCnxErreurGenerale.raise(code);
        if (post.relogin != 0)
            failPost(post);
        dropWaitingPosts();
        return;
    }

    ++tentativereco;
    // Every waiting post pays for the new login. One that stood at 4 goes to 5, and if it expires
    // again it is exhausted.
    for (ServerPost& waiting : _waitingPosts)
        ++waiting.relogins;
    reconnexion();
}

void Connexions::reconnexion() {
    PlayersManager& players = *GameManager::playersManager;
    Log::Info("Serveur", "RECONNEXION suite à la perte de session, invite=" + textOf(players.moi->isInvite()));
    // recoencours and the raised _relogins must be set before CnxConnexion, because
    // sendServerRequest reads both to number the login post.
    recoencours = true;
    ++_relogins;
    _awaitingReloginAnswer = true;
    players.setToken({});
    // The listener of an earlier re-login ends before the new one starts, so that OnPlayerLogin
    // answers for the latest one.
    _reloginEnd.cancel();
    _reloginEnd = listen(OnCnxConnexion, &Connexions::OnPlayerLogin);
    CnxConnexion({}, {}, {}, "identif");
}

void Connexions::OnPlayerLogin(int errorCode) {
    if (errorCode != 0) {
        dropWaitingPosts();
        GameManager::instance()->OpenErrorPopup(errorCode);
        return;
    }
    auto posts = endReconnexion();
    // Posts were queued in the order in which their answers came. Sorting by counter restores the
    // order of sending: 7, 5, 6 goes out as 5, 6, 7.
    std::ranges::sort(posts, {}, &ServerPost::counter);
    for (ServerPost& post : posts) {
        // Only the token is replaced. The rest of the form, idt included, is as first sent, and
        // the post keeps its count of re-logins.
        post.form.setField("token", GameManager::playersManager->Token());
        startRoutine(exchange(std::move(post)));
    }
}

// Gives the posts that were waiting. However the re-login ended, the next login is an ordinary one, whose credentials
// are stored.
std::vector<ServerPost> Connexions::endReconnexion() {
    _reloginEnd.cancel();
    recoencours = false;
    _awaitingReloginAnswer = false;
    // The queue is emptied before the caller works through the posts, so one that expires
    // meanwhile goes into a fresh queue.
    return std::exchange(_waitingPosts, {});
}

void Connexions::dropWaitingPosts() {
    for (const ServerPost& post : endReconnexion())
        failPost(post);
}

void Connexions::abandonRelogins() {
    // Marks all the logins numbered so far: with _relogins at 3, the answers to logins 1 to 3 are
    // left unread and login 4 counts. Ordinary posts have number 0 and are never abandoned this
    // way.
    _abandonedRelogins = _relogins;
    dropWaitingPosts();
}

bool Connexions::isAbandoned(const ServerPost& post) const {
    return post.relogin != 0 && post.relogin <= _abandonedRelogins;
}

void Connexions::failPost(const ServerPost& post) const {
    OnPostFailed.raise(post.label, post.counter);
}
