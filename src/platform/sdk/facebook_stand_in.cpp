/*
 * Plays Facebook's part with a single dialog state, which QML reads through properties. logIn(),
 * shareLink() and appRequest() go through open(), which keeps the callback and tells the game it
 * is covered; confirm() and cancel() lead to close(), which uncovers the game and hands over the
 * result. Name and user id live in the plain store, which is how a login outlasts the run. Graph
 * reads bypass the dialog and run as routines.
 */
#include "platform/sdk/facebook_stand_in.h"

#include "platform/device/device.h"
#include "platform/http/http_request.h"
#include "platform/store/stores.h"
#include "platform/time/guarded.h"

#include <QCryptographicHash>
#include <QJSEngine>
#include <QtEndian>

namespace {

constexpr auto NameKey = "FacebookStandIn.name";
constexpr auto UserIdKey = "FacebookStandIn.userId";
// A graph answer is a small JSON object.
constexpr qint64 GraphAnswerLimit = 1 << 20;

// Fifteen digits, the same for a name on every machine.
QString userIdOf(const QString& name) {
    // The remainder lies between 0 and 899999999999999, so the sum runs from 100000000000000 to
    // 999999999999999. Case folding gives "Anna" and "ANNA" the same id, and the fixed byte order
    // keeps it equal across processors.
    constexpr quint64 lowest = 100'000'000'000'000;
    const QByteArray digest = QCryptographicHash::hash(name.toCaseFolded().toUtf8(), QCryptographicHash::Sha256);
    return QString::number(lowest + qFromBigEndian<quint64>(digest.constData()) % (9 * lowest));
}

// Both parameters are taken by value because the routine outlives the call that started it.
Routine readGraph(HttpRequest::Ptr request, FacebookSdk::Callback callback) {
    co_await HttpRequest::finished(request);
    FacebookResult result{.error = request->error(), .raw = request->text()};
    // An answer with an "error" member counts as a failure even if the request itself went well.
    // The caller finds the full text in raw either way.
    if (const auto answer = parseJson(result.raw); answer && answer->is_object() && !answer->contains("error"))
        result.values = *answer;
    else if (result.error.isEmpty())
        result.error = "The Graph answer holds no result";
    callback(result);
}

} // namespace

FacebookStandIn& FacebookStandIn::shared() {
    static FacebookStandIn standIn;
    return standIn;
}

FacebookStandIn* FacebookStandIn::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership of the singleton and try to delete a static
    // object.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void FacebookStandIn::init(const QString& graphUrl, Action onComplete, std::function<void(bool)> onGameShown) {
    _graphUrl = graphUrl;
    _onGameShown = std::move(onGameShown);
    Routines::start(this, completeInit(std::move(onComplete)));
}

Routine FacebookStandIn::completeInit(Action onComplete) {
    // Until this frame has passed, userId() is empty even if a login is stored.
    co_await nextFrame();
    _initialized = true;
    onComplete();
}

void FacebookStandIn::logIn(const QStringList& /*readPermissions*/, Callback callback) {
    open(Login, {}, {}, std::move(callback));
}

void FacebookStandIn::logOut() {
    // The name stays behind, to be suggested at the next login.
    Stores::plain().remove(UserIdKey);
}

QString FacebookStandIn::userId() const {
    return _initialized ? Stores::plain().getString(UserIdKey) : QString();
}

QString FacebookStandIn::suggestedName() const {
    return Stores::plain().getString(NameKey, "Alex Martin");
}

void FacebookStandIn::graphGet(const QString& path, Callback callback) {
    // A path may bring its own query: "me" is continued with '?', "me?fields=id" with '&'.
    const QString url = _graphUrl + path + (path.contains('?') ? '&' : '?') + "access_token=standin-" + userId() +
                        "&name=" + escapeUrl(suggestedName());
    // As Facebook does, the Graph words what it can in the language of the user's system.
    const HttpHeaders headers{{"Accept-Language", Device::locale().bcp47Name()}};
    Routines::start(this, readGraph(HttpRequest::get(url, GraphAnswerLimit, headers), std::move(callback)));
}

void FacebookStandIn::shareLink(const Link& link, Callback callback) {
    open(Share, link.title, link.description, std::move(callback));
}

void FacebookStandIn::appRequest(const QString& message, const QStringList& recipients, const QString& title,
                                 Callback callback) {
    _recipients = recipients;
    open(Invite, title, message, std::move(callback));
}

void FacebookStandIn::confirm(const QString& name) {
    if (_dialog == Login) {
        const QString user = name.simplified();
        if (user.isEmpty())
            return;
        // Both are stored before close() runs the callback, which may ask for userId() at once.
        Stores::plain().setString(NameKey, user);
        Stores::plain().setString(UserIdKey, userIdOf(user));
    }
    // _recipients still holds the last request's list, so the other dialogs must not pass it on.
    close({.recipients = _dialog == Invite ? _recipients : QStringList()});
}

void FacebookStandIn::cancel() {
    close({.cancelled = true});
}

void FacebookStandIn::open(Dialog dialog, const QString& title, const QString& message, Callback callback) {
    _dialog = dialog;
    _title = title;
    _message = message;
    _callback = std::move(callback);
    Q_EMIT dialogChanged();
    if (_onGameShown)
        _onGameShown(false);
}

void FacebookStandIn::close(const FacebookResult& result) {
    // A second confirm() or cancel() ends here, so a callback cannot run twice for one dialog.
    if (std::exchange(_dialog, Closed) == Closed)
        return;
    Q_EMIT dialogChanged();
    if (_onGameShown)
        _onGameShown(true);
    // The callback is taken out of its member before it runs, so it may open the next dialog
    // without that one's callback being lost.
    guarded([&result, callback = std::exchange(_callback, {})] { callback(result); });
}
