#pragma once

#include "screens/match/top_bar/match_header.h"

// Between the challenge and the quiz: shows who plays, makes sure of the excerpts, and counts down.
class GameLoadingScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchHeader, header)
    SCENE_REF(Image, playlistIcon)
    SCENE_REF(Label, playlistTitle)
    SCENE_REF(QQuickItem, loadingPanel)
    SCENE_REF(QQuickItem, countdownAnimPanel)
    SCENE_REF(Label, countdownNumber)
    SCENE_REF(Label, countdownText)
    // Offered once there is no match to wait for any more.
    SCENE_REF(QQuickItem, back)
    SCENE_VALUE(QString, countdownSound, {})
    SCENE_VALUE(QString, tickSound, {})
    SCENE_VALUE(QString, goSound, {})

public:
    static void reportUnplayable(const Defi& match, const Question& question);
    // Asks whether a match whose excerpts cannot be played should be replaced, and goes to the lobby if not.
    static void offerReplacement(const DefiPtr& broken);

protected:
    void onEnable() override;
    void start() override;

private:
    static void requestReplacement(const Defi& broken);
    void onNewMatch(int code);
    void giveUp();
    void prepare();
    void downloadMusics();
    void onDownloaded();
    void onDownloadError();
    void checkStreamingUrls();
    void onMusicsReady();
    void StartCountdown();
    void ReduceCountdown();
    void showCountdown();

    // The screen is opened to wait for a replacement, not to prepare the current match.
    static inline bool _opensOnReplacement = false;

    DefiPtr defi;
    int countdownValue = 3;
};
