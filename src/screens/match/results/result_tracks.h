#pragma once

#include "screens/music/panel/movie_sheet_script.h"
#include "screens/music/track/music_panel_behaviour.h"

// The tracks of the results: what each row shows of its own, and the sheet that a tap on it opens.
class ResultTracks : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MovieSheetScript, movieSheetScript)
    // Comes back when a sheet cannot be had.
    SCENE_REF(QQuickItem, bottomToolbar)

public:
    static void forgetSheets() { _questionFiches.clear(); }

    // First of all. Also fetches the pictures that the match lacks.
    void show(const DefiPtr& match);
    // In the order of the questions.
    void addRow(MusicPanelBehaviour* row);
    void armRow(int question);
    void OpenTrackPanel(int question);
    // The first question's sheet, which nobody asked for: so nobody is told that its music is unavailable.
    void openUnasked();
    // A sheet is open, or on its way.
    bool isBusy() const { return _awaitsSheet || movieSheetScript->isOpen(); }

protected:
    void onEnable() override;

private:
    void downloadPosters();
    void onPosterDownloaded(int question, const Sprite& picture);
    void ChangePoster(const QuestionPtr& question);
    void GetFiche(int code);
    void giveUpSheet();
    void setMovieSheet(const FicheFilmPtr& sheet);
    void setRowsUsable(bool usable);
    void onLikeChange(const FicheFilmPtr& sheet, bool like);

    // By question. They outlive a trip to the chat.
    static inline QMap<int, FicheFilmPtr> _questionFiches;

    DefiPtr defi;
    QList<MusicPanelBehaviour*> _rows;
    QString _previousMusicId;
    bool _awaitsSheet = false;
    bool _avoidUnavailableMusicCountryError = false;
};
