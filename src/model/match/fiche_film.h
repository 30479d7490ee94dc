#pragma once

#include "model/catalogue/movie_link.h"
#include "model/records.h"
#include "platform/ui/sprite.h"

#include <QStringList>

// The movie sheet of one question: its film and the track of its excerpt.
class FicheFilm : public std::enable_shared_from_this<FicheFilm> {
public:
    // The poster that a screen kept across the partner sign-in, or a null sprite; launcher/wiring.cpp connects it.
    static inline std::function<Sprite()> posterKeptAcrossSignIn;

    QString Id;
    QString Titre;
    QString Annee;
    QString Copyright;
    QString Alaffiche;
    QStringList Realisateurs;
    QStringList Acteurs;
    Sprite Affiche;
    QString posterUrl;

    QString IdMusique;
    QString LibMusique;
    QString CopyrightMusic;
    QStringList Interpretes;
    QStringList Compositeurs;
    QString musicUrl;
    bool Jaime = false;
    ServiceSyncType serviceSync = ServiceSyncType::None;

    QList<Lien> Liens;
    bool onDeezer = false;

    FicheFilm(QString idFilm, QString idMusique, const Sprite& knownPoster = {});

    void addLien(const QString& url, const QString& fournisseur, const QString& type);
    void SetServiceSync(const QString& word);
    // A sheet that was made without a poster downloads it from the address given here.
    void SetStreamingRelatedData(const Json& record);
    // Downloads the poster; PlayersManager::OnAfficheFicheFilmChanged tells of its arrival.
    void setAffiche();

private:
    bool _awaitsPoster = false;
};
