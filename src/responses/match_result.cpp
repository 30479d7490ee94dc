/*
 * Reads the result of a match, either the one in progress or the previous one against the same
 * opponent. The current match is filled in place, while a previous one is built as a new object
 * and published in DefiPrecedent only once it is read. Failures inside readMatch are caught by
 * retourDemandeResultatPartie, which turns them into a return code.
 */
#include "core/util/read_as.h"
#include "model/match/defi.h"
#include "responses/envelope.h"
#include "responses/links.h"
#include "responses/parsers.h"

namespace {

// Returned when the result of the match in progress could not be read. A previous match never
// yields it.
constexpr int unreadableResult = 27;

// An empty match between me and a copy of the current match's opponent.
DefiPtr makePreviousMatch(const Defi& current, int questionCount) {
    // The opponent is the player on the other side of the current match, and etape tells which
    // side that is. He is copied into a new player so that the results written later do not alter
    // the one in the current match.
    const Player& source = theConnection().etape == 1 ? *current.Adversaire : *current.Defieur;
    const auto opponent = PlayersManager::Create();
    opponent->setPseudo(source.Pseudo());
    opponent->setPays(source.Pays());
    opponent->setIDFB(source.getIDFB(), {}, true);
    opponent->Code = source.Code;
    opponent->Exp = source.Exp;
    // An account's icon is not found again from a Facebook id.
    if (source.isJoueurKS())
        opponent->avatarSprite = source.avatarSprite;

    auto defi = std::make_shared<Defi>(QString(), questionCount);
    defi->Defieur = thePlayers().moi;
    defi->Adversaire = opponent;
    defi->init();
    return defi;
}

// The side completes the key: with "moi" the values come from "rep_moi", "temps_moi" and
// "score_moi".
void readAnswer(Reponse& answer, const Fields& fields, const std::string& side) {
    assign(answer.NuReponse, fields.filledInteger("rep_" + side));
    assign(answer.TempsReponse, fields.filledInteger("temps_" + side));
    assign(answer.Score, fields.filledInteger("score_" + side));
}

void readQuestionResult(Question& question, const Fields& fields, bool answeredFirst) {
    assign(question.LibFilm, fields.text("lib_film"));
    // This id has to be read before "id_affiche", which goes into the same field and must have the
    // last word.
    assign(question.IdFilm, fields.text("id_film"));
    assign(question.LibMusique, fields.text("lib_musique"));
    assign(question.IdMusique, fields.text("id_musique"));
    // The poster is looked up by the film's id.
    assign(question.IdFilm, fields.text("id_affiche"));
    assign(question.Jaime, fields.flag("jaime"));
    if (const auto sync = fields.text("synchro"))
        question.SetServiceSync(*sync);
    assign(question.BonneReponse, fields.integerText("bonne_reponse"));
    readAnswer(answeredFirst ? question.ReponseDefieur : question.ReponseAdversaire, fields, "moi");
    readAnswer(answeredFirst ? question.ReponseAdversaire : question.ReponseDefieur, fields, "adv");
    question.SetStreamingRelatedData(fields.json());
}

void readScores(Defi& defi, const Fields& result) {
    using Setter = void (Defi::*)(int);
    // Pairs each key with the setter that takes its value. A score that is absent or empty does
    // not call its setter, so the match keeps what it had.
    constexpr std::pair<const char*, Setter> scores[] = {{"score_moi", &Defi::setScoreMoi},
                                                         {"score_adv", &Defi::setScoreLautre},
                                                         {"score_periode_moi", &Defi::setScorePeriodeMoi},
                                                         {"score_periode_adv", &Defi::setScorePeriodeLautre}};
    for (const auto& [key, set] : scores)
        if (const auto score = result.filledInteger(key))
            (defi.*set)(*score);
}

void readMatch(const Fields& result, bool previous) {
    PlayersManager& players = thePlayers();
    // Noted before the steps that can throw and set back to "0" at the very end, so after a
    // failure it still names the match that could not be read.
    assign(players.DefiEnErreur, result.text("id_defi"));
    const auto questions = result.required(&Fields::list, "tab_questions");
    ReadAs::require(players.DefiEnCours != nullptr, "a match in progress");
    // A previous match is created for as many questions as the answer lists. The current one
    // already has its questions, and recordAt throws if the answer has more.
    const DefiPtr defi =
        previous ? makePreviousMatch(*players.DefiEnCours, int(questions.size())) : players.DefiEnCours;

    // Questions are matched by position, not by id. In the current match the results go straight
    // into the live questions, so those read before a failure keep their new values.
    for (qsizetype index = 0; const Json& question : questions)
        readQuestionResult(recordAt(defi->Questions, index++), Fields(question), defi->TourEnCours == 0);
    readScores(*defi, result);
    Player& opponent = *defi->Lautre();
    // The experience values belong to the previous match alone. The opponent here is the copy, but
    // my own value is written on the real local player.
    if (previous) {
        assign(opponent.ExpDefiPrec, result.filledInteger("exp_adv"));
        assign(localPlayer().ExpDefiPrec, result.filledInteger("exp"));
        Log::Info(serverTag, "9 resultat précédent {0} / {1}", opponent.ExpDefiPrec, localPlayer().ExpDefiPrec);
    }
    Log::Info(serverTag, "ScorePeriodeMoi {0}", defi->ScorePeriodeMoi());
    Log::Info(serverTag, "ScorePeriodeLautre {0}", defi->ScorePeriodeLautre());

    if (const auto playlist = result.filledText("id_playlist"))
        defi->LaPlaylist = findPlaylist(*playlist);
    assign(defi->IdDefi, result.text("id_defi"));
    assign(defi->IsTermine, result.flag("termine"));
    assign(defi->SemainePassee, result.flag("passe"));
    assign(opponent.NbMess, result.integer("msg"));
    // A failure in the links is logged inside and does not fail the result.
    addLinksByPosition(result, defi->Questions, LinkAddress::Omitted,
                       "Erreur interprétation liens des questions dans resultat (9) ");
    // Published last, so that a half-read match is never seen here.
    if (previous)
        players.DefiPrecedent = defi;
    players.DefiEnErreur = "0";
}

} // namespace

// Gives 0 on success and also when only the previous match failed, in which case it is dropped.
// Only a failure on the current match gives an error.
int retourDemandeResultatPartie(const Json& payload) {
    const bool previous = theConnection().chronologieResultatPartie == "prec";
    if (attempt([&] { readMatch(Fields(payload), previous); }))
        return 0;
    if (!previous)
        return unreadableResult;
    // The new match can be played without it.
    thePlayers().DefiPrecedent = nullptr;
    return 0;
}
