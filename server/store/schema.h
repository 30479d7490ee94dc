#pragma once

namespace server {

// Times are milliseconds since 1970, UTC.
inline constexpr const char* schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id            INTEGER PRIMARY KEY,
    code          TEXT NOT NULL UNIQUE,
    house         INTEGER NOT NULL,
    guest_key     TEXT NOT NULL DEFAULT '',   -- a fingerprint of the installation id, while it is a guest's only credential
    email         TEXT NOT NULL DEFAULT '',
    password_hash TEXT NOT NULL DEFAULT '',
    facebook_id   TEXT NOT NULL DEFAULT '',
    name          TEXT NOT NULL DEFAULT '',
    avatar        TEXT NOT NULL DEFAULT '',
    country       TEXT NOT NULL DEFAULT '',
    birth_date    TEXT NOT NULL DEFAULT '',
    french        INTEGER NOT NULL DEFAULT 0,
    opted_in      INTEGER NOT NULL DEFAULT 0,
    messenger_on  INTEGER NOT NULL DEFAULT 1,
    streaming     INTEGER NOT NULL DEFAULT 0,
    logins        INTEGER NOT NULL DEFAULT 0,
    translations  INTEGER NOT NULL DEFAULT 0,
    gold          INTEGER NOT NULL,
    tastes        TEXT NOT NULL DEFAULT ''    -- see Tastes::refreshProfile
);
-- The game names a player by his code or by his Facebook id.
CREATE INDEX IF NOT EXISTS players_by_facebook_id ON players (facebook_id);
-- The Graph stand-in's friends are the first Facebook users, found among them alone rather than among every player.
CREATE INDEX IF NOT EXISTS players_on_facebook ON players (id) WHERE facebook_id != '';
CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, player INTEGER NOT NULL);
-- Answers kept for a post that comes again are kept in a file of their own (see Replies); the posts that ran are
-- recorded here, with what they changed (see AppliedPosts).
DROP TABLE IF EXISTS answered_posts;
DROP TABLE IF EXISTS replies;
CREATE TABLE IF NOT EXISTS applied_posts (
    id    INTEGER PRIMARY KEY,
    key   TEXT NOT NULL UNIQUE,
    owner INTEGER NOT NULL,   -- the player
    until INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS applied_posts_by_owner ON applied_posts (owner);
CREATE INDEX IF NOT EXISTS applied_posts_by_end ON applied_posts (until);

CREATE TABLE IF NOT EXISTS matches (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,   -- never reused: the game keeps unsent answers under it
    challenger INTEGER NOT NULL,
    opponent   INTEGER NOT NULL,                    -- 0 in a solo match
    playlist   TEXT NOT NULL,
    category   INTEGER NOT NULL,
    questions  TEXT NOT NULL,
    stage      INTEGER NOT NULL,
    changed_at INTEGER NOT NULL,
    reminded   INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS matches_by_stage ON matches (stage);
-- Whose turn it is, and since when: house players take the turns that have fallen due.
CREATE INDEX IF NOT EXISTS matches_by_challenger ON matches (challenger, stage, changed_at);
CREATE INDEX IF NOT EXISTS matches_by_opponent ON matches (opponent, stage, changed_at);
CREATE INDEX IF NOT EXISTS matches_by_outcome ON matches (stage, category, changed_at);
-- Two players' matches at a stage, the latest last.
DROP INDEX IF EXISTS matches_by_pair;
DROP INDEX IF EXISTS matches_between;
CREATE INDEX IF NOT EXISTS matches_of_pair ON matches (challenger, opponent, stage);
CREATE TABLE IF NOT EXISTS turns (
    match   INTEGER NOT NULL,
    player  INTEGER NOT NULL,
    answers TEXT NOT NULL,
    score   INTEGER NOT NULL,
    xp      INTEGER NOT NULL,   -- the player's experience of the playlist after this turn
    PRIMARY KEY (match, player)
);
-- A player's turns, the latest last.
DROP INDEX IF EXISTS turns_by_player;
CREATE INDEX IF NOT EXISTS turns_of_player ON turns (player, match);
-- Each player's latest match with each rival (0 for a solo match) in which he has played a turn.
CREATE TABLE IF NOT EXISTS last_played (player INTEGER, rival INTEGER, match INTEGER NOT NULL, PRIMARY KEY (player, rival));
-- The best `turns.xp` of each player in each playlist.
CREATE TABLE IF NOT EXISTS experience (player INTEGER, playlist TEXT, xp INTEGER NOT NULL, PRIMARY KEY (player, playlist));

-- Each finished duel twice, once from either side.
DROP VIEW IF EXISTS outcomes;
CREATE VIEW outcomes AS
    SELECT m.id AS match, m.category, m.changed_at AS at, mine.player, theirs.player AS rival,
           mine.score, theirs.score AS rival_score
    FROM matches m JOIN turns mine ON mine.match = m.id
                   JOIN turns theirs ON theirs.match = m.id AND theirs.player != mine.player
    WHERE m.stage = 2;

CREATE TABLE IF NOT EXISTS likes (player INTEGER, track TEXT, at INTEGER NOT NULL, PRIMARY KEY (player, track));
CREATE TABLE IF NOT EXISTS favourites (player INTEGER, playlist TEXT, PRIMARY KEY (player, playlist));

CREATE TABLE IF NOT EXISTS messages (
    id                INTEGER PRIMARY KEY,
    sender            INTEGER NOT NULL,
    recipient         INTEGER NOT NULL,
    text              TEXT NOT NULL,
    at                INTEGER NOT NULL,
    unread            INTEGER NOT NULL DEFAULT 1,
    kept_by_sender    INTEGER NOT NULL DEFAULT 1,
    kept_by_recipient INTEGER NOT NULL DEFAULT 1
);
-- What each one has not read yet, from whom; and each one's copy of a conversation, read from its latest message back.
DROP INDEX IF EXISTS messages_by_recipient;
CREATE INDEX IF NOT EXISTS messages_unread ON messages (recipient, sender) WHERE unread;
CREATE INDEX IF NOT EXISTS messages_kept_by_sender ON messages (sender, recipient) WHERE kept_by_sender;
CREATE INDEX IF NOT EXISTS messages_kept_by_recipient ON messages (recipient, sender) WHERE kept_by_recipient;
CREATE TABLE IF NOT EXISTS blocks (player INTEGER, other INTEGER, level INTEGER NOT NULL, PRIMARY KEY (player, other));
CREATE INDEX IF NOT EXISTS blocks_by_other ON blocks (other);
)sql";

} // namespace server
