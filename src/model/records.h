/*
 * Forward-declares the model classes and gives each a shared_ptr alias, so that a header can name
 * and pass these records without their full definitions; code that dereferences one needs the
 * class's own header.
 */
#pragma once

#include <QList>

#include <memory>

// The records that lists, matches and screens share by reference.
class Defi;
class FicheFilm;
class KSMessage;
class Movie;
class Music;
class Player;
class Playlist;
class PreDefi;
class Question;

using DefiPtr = std::shared_ptr<Defi>;
using FicheFilmPtr = std::shared_ptr<FicheFilm>;
using KSMessagePtr = std::shared_ptr<KSMessage>;
using MoviePtr = std::shared_ptr<Movie>;
using MusicPtr = std::shared_ptr<Music>;
using PlayerPtr = std::shared_ptr<Player>;
using PlaylistPtr = std::shared_ptr<Playlist>;
using PreDefiPtr = std::shared_ptr<PreDefi>;
using QuestionPtr = std::shared_ptr<Question>;

using PlayerList = QList<PlayerPtr>;
