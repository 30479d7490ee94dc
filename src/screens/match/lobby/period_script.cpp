/*
 * Runs a one-second countdown to the end of the period and, when it reaches zero in the lobby,
 * logs in again. The login's answer starts a new countdown from the new end date, then shows the
 * fresh lobby data and goes on to the first scene. A failed login restarts the countdown too, but
 * ends in an error popup.
 */
#include "screens/match/lobby/period_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "platform/time/clock.h"
#include "screens/match/login/login_completions.h"

namespace {

// Leaves the server time to open the next period.
constexpr float LoginDelay = 3;

} // namespace

void PeriodScript::init() {
    endPeriodDate = GameManager::playersManager->DateFinPeriode;
    // init runs on every enable and again after a login, so the earlier timer goes first.
    cancelInvoke("Countdown");
    invokeRepeating("Countdown", 1, 1, [this] { Countdown(); });
    // The timer first fires after one second; this call fills the labels at once.
    Countdown();
}

void PeriodScript::Countdown() {
    const std::chrono::milliseconds remaining(Clock::utcNow().msecsTo(endPeriodDate));
    // Rounded down, so 1500 ms shows as 1 second and the last 999 ms show as 0 while the countdown
    // still runs.
    if (remaining.count() > 0)
        return Display(std::chrono::floor<std::chrono::seconds>(remaining));
    cancelInvoke("Countdown");
    Display({});
    // endPeriod stops a loop: if the date is still past after the login, init leads straight back
    // here. Disabling the component during the delay cancels the pending login.
    if (Scenes::activeSceneName() == "Lobby" && !endPeriod)
        invoke("DoConnexion", LoginDelay, [this] { DoConnexion(); });
}

void PeriodScript::Display(std::chrono::seconds remaining) {
    const auto wholeDays = std::chrono::floor<std::chrono::days>(remaining);
    // The days are taken off first, or the hours would include them: 93784 seconds give 1 day and
    // a rest of 2 h 3 min 4 s, not 26 hours.
    const std::chrono::hh_mm_ss rest(remaining - wholeDays);
    days->setText(QString::number(wholeDays.count()));
    hours->setText(QString::number(rest.hours().count()));
    minutes->setText(QString::number(rest.minutes().count()));
    seconds->setText(QString::number(rest.seconds().count()));
}

void PeriodScript::DoConnexion() {
    endPeriod = true;
    _login = listen(GameManager::cnx->OnCnxConnexion, &PeriodScript::OnPlayerLogin);
    GameManager::playersManager->DoConnexion();
}

void PeriodScript::OnPlayerLogin(int code) {
    // A success waits for its companions, while a failure goes on at once. With two completions
    // expected, the first success returns here and the second one passes.
    if (code == 0 && ++_completions < loginCompletions())
        return;
    // Later login events must not run this a second time.
    _login.cancel();
    init();
    if (code != 0)
        return GameManager::instance()->OpenErrorPopup(code);
    // The lobby that came with the answer is shown now; kept for a later visit, it would be out of date.
    if (std::exchange(GameManager::cnx->IsLobbyCharge, false))
        GameManager::cnx->DispatchEventLobby();
    GameManager::instance()->FirstGoToScene(true);
}
