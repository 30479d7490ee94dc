#pragma once

#include "core/log/class_logger.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "screens/match/widgets/badge_script.h"
#include "screens/social/ranking/ranking_list.h"

// The leaderboards of the current period: everyone, or my last opponents. The view lives in PlayersManager, so that
// it is still there after a trip into the match set-up.
class ClassementGeneral : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(RankingList, list)
    SCENE_REF(Label, dateText)
    SCENE_REF(Toggle, moviesTab)
    SCENE_REF(Toggle, seriesTab)
    SCENE_REF(Button, voirTopButton)
    SCENE_REF(Button, voirMoiButton)
    SCENE_REF(BadgeScript, badgeScript)
    SCENE_REF(Label, titreText)
    SCENE_REF(Label, tutoRankingRatingText)
    SCENE_REF(Label, tutoVersusText)

    // Shown in place of the list.
    SCENE_REF(QQuickItem, panelVide)
    SCENE_REF(Label, pasDeClassementText)
    SCENE_REF(Label, notAvailableText)
    SCENE_REF(Button, seeRankingButton)

    // Asks before a match.
    SCENE_REF(QQuickItem, jouerPanel)
    SCENE_REF(Label, advJouerPanelText)
    SCENE_REF(Image, advJouerPanelAvatar)
    SCENE_REF(Image, advJouerPanelFlag)
    SCENE_REF(Label, advJouerPanelCode)

    VIEW_PROPERTY(bool, versus, setVersus, false)

public:
    enum class Tab { tv, cine };

    static constexpr Tab DEFAULT_TAB = Tab::cine;
    static constexpr auto SCENE_GENERAL = "GeneralRanking";
    static constexpr auto SCENE_ADVERSAIRES = "VersusRanking";

    // The tab last selected. To choose the first view of the next showing, call requestTab().
    static inline Tab selectTab = DEFAULT_TAB;

    static void requestTab(Tab tab);

    Q_INVOKABLE void OpenTuto();
    Q_INVOKABLE void GoDebut() { recentre(false); }
    Q_INVOKABLE void GoAutourDeMoi() { recentre(true); }
    Q_INVOKABLE void GoAdversaires();
    Q_INVOKABLE void GoGeneral();
    Q_INVOKABLE void GoToLastTracks();
    Q_INVOKABLE void JouerPlaylist();
    Q_INVOKABLE void Jouer();
    Q_INVOKABLE void OkJouer();
    Q_INVOKABLE void NackJouer() { jouerPanel->setVisible(false); }
    Q_INVOKABLE void GoBack() { GoLobby(); }
    Q_INVOKABLE void GoLobby();

protected:
    void onEnable() override;
    void start() override;

private:
    void setUp();
    void writeTexts();
    void select(Tab tab);
    void recentre(bool aroundMe);
    void hideView();
    void request();
    void showAnswer(int code);
    void showMessage(const QString& key);
    void offerMatch(const PlayerPtr& player);
    void play(const PlayerPtr& player);

    PlayerPtr playerToJouer;
    // The list holds the chosen view, so it may come back after a challenge that failed.
    bool _hasRows = false;
};
