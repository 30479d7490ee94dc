#pragma once

#include "model/records.h"
#include "platform/ui/sprite.h"

#include <QMap>

enum class CategoryType { Movie, Serie, Event };
enum class StatusType { Showcase, Default, Coming, Closed };

// One theme that a match can be played on.
class Playlist {
public:
    // By the server's word.
    static inline const QMap<QString, CategoryType> categoryTypes{
        {"film", CategoryType::Movie}, {"tv", CategoryType::Serie}, {"ope", CategoryType::Event}};
    static inline const QMap<QString, StatusType> statusTypes{{"defaut", StatusType::Default},
                                                              {"top", StatusType::Showcase},
                                                              {"avenir", StatusType::Coming},
                                                              {"ferme", StatusType::Closed}};

    QString code;
    QString title;
    // Playlists of one family are listed together; empty for one that stands alone.
    QString family;
    int rank;
    CategoryType category;
    StatusType status;
    int price;

    Playlist(QString playlistCode, QString playlistTitle, QString playlistFamily = {}, int playlistRank = 0,
             CategoryType playlistCategory = CategoryType::Movie, StatusType playlistStatus = StatusType::Default,
             int playlistPrice = 0);

    bool isFree() const { return price == 0; }
    bool isPurchased() const { return price == -1; }
    bool isLastPlayed() const;

    // Its category's default icon while it has none of its own.
    Sprite icon() const;
    void setIcon(const Sprite& icon) { _icon = icon; }
    Sprite categoryIcon() const;

    QString ToString() const;

private:
    Sprite _icon;
};
