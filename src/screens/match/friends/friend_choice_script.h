#pragma once

#include "core/log/class_logger.h"
#include "core/ui/pagers/pagination_system.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/match/rows/opponent_panel_system.h"

// My Facebook friends as opponents, in three tabs. Back from a match or a chat, it resumes where it was left.
class FriendChoiceScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(QQmlComponent, playerPrefab)
    SCENE_REF(QQuickItem, playerParentTransform)
    SCENE_REF(ScrollView, scrollbar)
    SCENE_REF(PaginationBehaviour, paginationBehaviour)
    SCENE_REF(OpponentPanelSkinBehaviour, skin)
    SCENE_REF(QQuickItem, tutoPanelMess)
    // Both in the order of Tab.
    SCENE_LIST(Toggle, tabButtons)
    SCENE_LIST(QQuickItem, emptyPanels)

public:
    // Friends with a challenge in the lobby; who do not play yet; who can be challenged.
    enum class Tab { encours, inviter, defier };
    static constexpr Tab DEFAULT_TAB = Tab::defier;

    static inline int currentPage = 1;
    static inline Tab selectTab = DEFAULT_TAB;
    // The scenes after which the list resumes, separated by commas.
    static inline QString nextScene;

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void sortFriends();
    void showTab(Tab tab, int page = 1);
    void showPage(int page);
    void offerToInvite();
    void rememberPlace() const;
    void choose(const PlayerPtr& player);
    void PrepareNextScene();
    void onTryPlaying(int code);
    void chat(const PlayerPtr& player);

    std::map<Tab, PlayerList> _lists;
    PlayerPtr _currentPlayer;
    Tab _activeTab = DEFAULT_TAB;
    int _maxPerPage = 1;
    int _currentPage = 1;
    QString _nextScene;
};
