#pragma once

#include "model/catalogue/movie_link.h"
#include "model/match/reponse.h"
#include "model/records.h"
#include "platform/ui/sprite.h"

#include <QStringList>

// One excerpt with its candidate titles and both players' answers.
class Question {
public:
    QString Lib;
    QString IdFilm;
    QString LibFilm;
    QString IdMusique;
    QString LibMusique;
    QString Fournisseur;
    Sprite AfficheSprite;
    bool Jaime = false;
    ServiceSyncType serviceSync = ServiceSyncType::None;
    QList<Lien> Liens;

    int NbReponses = 4;
    QStringList Reponses = QStringList(NbReponses);
    int BonneReponse = -1;
    Reponse ReponseDefieur;
    Reponse ReponseAdversaire;

    // For a streamed excerpt. The poster address "-1" stands for none.
    QString posterUrl;
    QString musicUrl;
    int musicDuration = -1;

    Reponse& reponseOf(bool challenger) { return challenger ? ReponseDefieur : ReponseAdversaire; }
    bool isStreamingMusic() const { return musicDuration > 0; }

    void addLien(const QString& url, const QString& fournisseur, const QString& type);
    void SetServiceSync(const QString& word);
    void SetStreamingRelatedData(const Json& record);
    // Turns the like over, tells the server and returns the new value.
    bool ClicJaime();
};
