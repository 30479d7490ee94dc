/*
 * Reads the answers that belong to a match: a new challenge, a reply to one, the sent answers and
 * the result. For the first two, routeChallenge() runs a parser that builds the match with
 * readQuestions() and publishes it through makeCurrent() as DefiEnCours.
 * retourDemandeEnvoiReponses() later updates that same object, so it needs a match that was made
 * current before. While a challenge is being read, DefiEnErreur holds its id.
 */
#include "core/util/read_as.h"
#include "model/match/defi.h"
#include "responses/envelope.h"
#include "responses/links.h"
#include "responses/parsers.h"

namespace {

// Raised in place of a server error when the challenge itself cannot be read.
constexpr int unreadableNewChallenge = 25;
constexpr int unreadableReply = 26;

// Each text read here must be there: a missing one throws and gives up the whole challenge. The
// music provider is asked for in new challenges but not in replies.
void readQuestion(Question& question, const Fields& fields, bool withProvider) {
    question.Lib = fields.requiredText("libq");
    question.IdFilm = fields.requiredText("id_film");
    question.IdMusique = fields.requiredText("id_musique");
    question.LibFilm = fields.requiredText("lib_film");
    question.LibMusique = fields.requiredText("lib_musique");
    if (withProvider)
        question.Fournisseur = fields.requiredText("fournisseur_musique");
    // One text for each answer the question has room for: "lib_rep0", "lib_rep1" and so on.
    for (int i = 0; i < question.Reponses.size(); ++i)
        question.Reponses[i] = fields.requiredText("lib_rep" + std::to_string(i));
    question.SetStreamingRelatedData(fields.json());
}

// A challenge of which I am the challenger, with its questions and their right answers.
DefiPtr readQuestions(const Fields& challenge, bool withProvider) {
    // Noted before the questions are read, so that a failure among them can be reported with this
    // id.
    assign(thePlayers().DefiEnErreur, challenge.text("id_defi"));
    const auto questions = challenge.required(&Fields::list, "tab_questions");
    // An empty list gets past required(), which only refuses an absent or null one.
    ReadAs::require(!questions.empty(), "at least one question");
    auto defi = std::make_shared<Defi>(QString(), int(questions.size()));
    defi->WithInvitableFriend = theConnection().adversaireIsInvitableFriend;
    defi->Defieur = thePlayers().moi;
    defi->Adversaire = PlayersManager::Create();
    for (qsizetype index = 0; const Json& question : questions)
        readQuestion(recordAt(defi->Questions, index++), Fields(question), withProvider);
    // The right answers come in a list of their own and are matched by position: the third one
    // belongs to the third question.
    for (qsizetype index = 0; const Json& answer : challenge.listOrEmpty("tab_reponses"))
        recordAt(defi->Questions, index++).BonneReponse = ReadAs::integerInText(answer);
    return defi;
}

// Every detail is optional, and an absent one keeps what the player already has.
void readOpponentDetails(Player& opponent, const Fields& challenge) {
    if (const auto pseudo = challenge.text("pseudo_adv"))
        opponent.setPseudo(*pseudo);
    if (const auto country = challenge.text("pays_adv"))
        opponent.setPays(*country);
    if (const auto idfb = challenge.text("idfb_adv"))
        opponent.setIDFB(*idfb, {}, true);
    assign(opponent.Code, challenge.text("code_adv"));
    assign(opponent.Exp, challenge.filledInteger("exp_adv"));
    if (const auto avatar = challenge.text("avatar_adv"))
        opponent.SetAccount(*avatar);
    assign(opponent.NbMess, challenge.integer("msg"));
}

// Reads what is left once the sides are settled, and makes the challenge the current one.
void makeCurrent(const DefiPtr& defi, const Fields& challenge) {
    readOpponentDetails(*defi->Lautre(), challenge);
    assign(localPlayer().Exp, challenge.filledInteger("exp"));
    if (const auto playlist = challenge.text("id_playlist"))
        defi->LaPlaylist = findPlaylist(*playlist);
    assign(defi->IdDefi, challenge.text("id_defi"));
    assign(defi->Video, challenge.flag("video"));
    defi->init();
    // Published only after everything above was read. If a value throws, the former match stays
    // current and DefiEnErreur keeps the failed id instead of "0".
    thePlayers().DefiEnCours = defi;
    thePlayers().DefiEnErreur = "0";
}

void retourDemandeNouveauDefi(const Json& payload) {
    const Fields challenge(payload);
    const auto defi = readQuestions(challenge, true);
    // Comes after readQuestions(), so that an unreadable question leaves the gold untouched.
    if (const auto golds = challenge.filledInteger("solde"))
        localPlayer().setGolds(*golds);
    makeCurrent(defi, challenge);
}

void retourDemandeRepondre(const Json& payload) {
    const Fields challenge(payload);
    const auto defi = readQuestions(challenge, false);
    const auto answers = challenge.listOrEmpty("tab_reponses_adv");
    if (answers.empty()) {
        // He has not played: this reply is a first turn.
        theConnection().etape = 1;
    } else {
        std::swap(defi->Defieur, defi->Adversaire);
        defi->TourEnCours = 1;
    }
    // These are the opponent's answers, and after the swap he is the challenger, hence
    // ReponseDefieur. With an empty list the loop does nothing.
    for (qsizetype index = 0; const Json& entry : answers) {
        const Fields answer(entry);
        recordAt(defi->Questions, index++).ReponseDefieur = {answer.required(&Fields::integerText, "rep"),
                                                             answer.required(&Fields::integerText, "temps"),
                                                             answer.required(&Fields::integerText, "score")};
    }
    makeCurrent(defi, challenge);
}

void retourDemandeEnvoiReponses(const Json& payload) {
    const Fields sent(payload);
    const DefiPtr defi = thePlayers().DefiEnCours;
    // The likes, scores and links below all go into the current match, so without one the payload
    // is refused.
    ReadAs::require(defi != nullptr, "a match in progress");
    for (qsizetype index = 0; const Json& like : sent.listOrEmpty("jaime"))
        recordAt(defi->Questions, index++).Jaime = ReadAs::text(like) == "1";
    if (const auto score = sent.integerText("score_moi"))
        defi->setScoreMoi(*score);
    if (const auto score = sent.integerText("score_adv"))
        defi->setScoreLautre(*score);
    // Empty texts count as absent here, so they do not overwrite the known experience.
    assign(defi->Lautre()->Exp, sent.filledInteger("exp_adv"));
    assign(localPlayer().Exp, sent.filledInteger("exp"));
    addLinksByPosition(sent, defi->Questions, LinkAddress::Given,
                       "Erreur interprétation liens des questions dans retour réponse (11) ");
    suprimeDuLobby(*defi);
}

// With a result payload its parser decides the code; otherwise `codeWithout` is returned.
int readResult(const Json& envelope, int codeWithout = 0) {
    const Json* result = subRequestPayload(envelope, 9);
    return result ? retourDemandeResultatPartie(*result) : codeWithout;
}

// An unreadable challenge is reported at once, while DefiEnErreur still names it, and the rest is read all the same.
void routeChallenge(const Json& envelope, PayloadParser challenge, int unreadable,
                    const Connexions::ReponseReceived& completed, std::initializer_list<PayloadParser> companions) {
    // On a server error nothing else in the answer is read, neither a result nor the companions.
    if (const int error = subRequestError(envelope, challenge.code)) {
        completed.raise(error);
        return;
    }
    const bool readable = attempt([&] { parsePayloads(envelope, {challenge}); });
    if (!readable)
        completed.raise(unreadable);
    // Read for an unreadable challenge too, but its code is then dropped, since `unreadable` was
    // already raised.
    const int code = readResult(envelope);
    parsePayloads(envelope, companions);
    if (readable)
        completed.raise(code);
}

} // namespace

void retourNouveauDefi(const Json& envelope) {
    // Depends on the server's error code alone, so it is set even if the challenge then turns out
    // to be unreadable.
    if (subRequestError(envelope, 8) == 0)
        thePlayers().NbDemandesJoueursAffinite = 1;
    routeChallenge(envelope, {8, retourDemandeNouveauDefi}, unreadableNewChallenge, theConnection().OnCnxNouveauDefi,
                   {});
}

void retourRepondre(const Json& envelope) {
    routeChallenge(envelope, {17, retourDemandeRepondre}, unreadableReply, theConnection().OnCnxRepondreDefi,
                   {{1, retourDemandeGolds}});
}

void retourResultatPartie(const Json& envelope) {
    // If the sub-request reports error 4 and brings no result, 4 is raised; if there is a result,
    // its parser's code is raised instead.
    theConnection().OnCnxResultatPartie.raise(readResult(envelope, subRequestError(envelope, 9)));
}

void retourEnvoiReponses(const Json& envelope) {
    int code = subRequestError(envelope, 11);
    // First, so that it holds even when a payload cannot be read: the server has had the answers.
    if (thePlayers().DefiEnCours)
        thePlayers().DefiEnCours->ClearStorage();
    // Reset on an error as well, like the stored match above.
    theConnection().IsLobbyCharge = false;
    if (code == 0) {
        parsePayloads(envelope, {{11, retourDemandeEnvoiReponses}});
        // Read after the sent answers were applied to the match. The result's code replaces the 0
        // and is what listeners get.
        code = readResult(envelope);
        parsePayloads(envelope, {{1, retourDemandeGolds}});
    }
    theConnection().OnCnxEnvoiReponses.raise(code);
}
