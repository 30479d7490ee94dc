#include "server/store/applied_posts.h"

namespace server {

bool AppliedPosts::contains(const std::string& key, std::int64_t now) {
    return !_database.run("SELECT 1 FROM applied_posts WHERE key = ? AND until >= ?", {key, now}).empty();
}

void AppliedPosts::add(const std::string& key, std::int64_t owner, std::int64_t now, std::int64_t until) {
    // Two for each one added: those past their time never pile up.
    constexpr std::int64_t forgottenAtOnce = 2;
    _database.run("DELETE FROM applied_posts WHERE id IN (SELECT id FROM applied_posts WHERE until < ? ORDER BY until "
                  "LIMIT ?)",
                  {now, forgottenAtOnce});
    // A record past its time that is still there is that of a post that ran so long ago that it may run again.
    const std::int64_t id = _database.integer(
        "INSERT OR REPLACE INTO applied_posts (key, owner, until) VALUES (?, ?, ?) RETURNING id", {key, owner, until});
    _database.run("DELETE FROM applied_posts WHERE owner = ?1 AND id <= (SELECT id FROM applied_posts WHERE owner = ?1 "
                  "ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                  {owner, _bounds.perOwner});
    // Ids grow by one with each record added, and the oldest go first: all that lie that far behind are too many.
    _database.run("DELETE FROM applied_posts WHERE id IN (SELECT id FROM applied_posts WHERE id <= ? ORDER BY id LIMIT "
                  "?)",
                  {id - _bounds.inAll, forgottenAtOnce});
}

} // namespace server
