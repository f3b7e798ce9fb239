/*
 * Keeps the players' social data in database tables, each method running SQL with its arguments
 * passed for the question marks. Notices and mails leave in two steps: handing one out only marks
 * it in a second table, and a later call deletes what was marked, so an answer that got lost can
 * be repeated. Challenges stay as rows too and are marked once answered. The ranked lists break
 * ties by the lower player id and share one reader for their rows. The class holds no copy of the
 * data, so a call sees the tables as they stand.
 */
#include "server/SocialStore.h"

#include <algorithm>

namespace tuvo {

bool SocialStore::Follow(int32_t follower, int32_t followed, int64_t now) {
    Query(m_database, "INSERT OR IGNORE INTO follows VALUES (?, ?, ?)", follower, followed, now).Run();
    // An ignored insert changes no row, which is how a repeated follow is told from a new one. The
    // count belongs to the last statement, so nothing may run in between.
    return m_database.Changes() > 0;
}

void SocialStore::Unfollow(int32_t follower, int32_t followed) {
    Query(m_database, "DELETE FROM follows WHERE follower = ? AND followed = ?", follower, followed).Run();
}

std::vector<int32_t> SocialStore::Followed(int32_t follower) {
    Query query(m_database, "SELECT followed FROM follows WHERE follower = ? ORDER BY since, followed", follower);
    std::vector<int32_t> ids;
    while (query.Step()) ids.push_back(static_cast<int32_t>(query.Number(0)));
    return ids;
}

// Pages by id rather than by position, so a fan who leaves between two calls shifts nobody. With
// fans 3, 5 and 9 and a count of 2, `after` 0 gives 3 and 5, and `after` 5 gives 9.
std::vector<int32_t> SocialStore::Fans(int32_t player, int32_t after, int count) {
    Query query(m_database,
                "SELECT follower FROM follows WHERE followed = ? AND follower > ? ORDER BY follower LIMIT ?", player,
                after, count);
    std::vector<int32_t> ids;
    while (query.Step()) ids.push_back(static_cast<int32_t>(query.Number(0)));
    return ids;
}

int SocialStore::FansCount(int32_t player) {
    Query query(m_database, "SELECT COUNT(*) FROM follows WHERE followed = ?", player);
    // COUNT(*) yields one row even when nothing matches, so the result of the step needs no check.
    query.Step();
    return static_cast<int>(query.Number(0));
}

// Groups the follows themselves, so a player without fans has no entry at all, not one with a
// zero.
std::vector<SocialStore::Score> SocialStore::MostFans(int count) {
    Query query(m_database,
                "SELECT followed, COUNT(*) AS fans FROM follows GROUP BY followed ORDER BY fans DESC, followed LIMIT ?",
                count);
    return Scores(query);
}

void SocialStore::Queue(int32_t player, int64_t due, const std::string& notice) {
    Query(m_database, "INSERT INTO notices (player, due, bytes) VALUES (?, ?, ?)", player, due, notice).Run();
}

// Works in a fixed order: forget what was handed out long enough ago, read the new notices, fill
// the remaining room with repeats, mark the new ones, then sort both together.
std::vector<std::string> SocialStore::TakeNotices(int32_t player, int64_t now, int most, int64_t againFor) {
    // With `now` 1000 and `againFor` 60, a notice handed out at 940 goes and one handed out at 941
    // stays. The notices must go before their marks, as the marks are what finds them.
    Query(m_database, "DELETE FROM notices WHERE seq IN (SELECT seq FROM notices_handed WHERE player = ? AND at <= ?)",
          player, now - againFor)
        .Run();
    Query(m_database, "DELETE FROM notices_handed WHERE player = ? AND at <= ?", player, now - againFor).Run();

    struct Notice {
        int64_t Due = 0, Seq = 0;
        std::string Bytes;
    };
    // `fresh` is read first and takes up to `most` places; `again` gets what is left. With `most`
    // 10 and 7 fresh ones, at most 3 are repeated, and with 10 fresh ones none.
    std::vector<Notice> fresh, again;
    {
        Query query(m_database,
                    "SELECT due, seq, bytes FROM notices WHERE player = ? AND due <= ? AND seq NOT IN "
                    "(SELECT seq FROM notices_handed WHERE player = ?) ORDER BY due, seq LIMIT ?",
                    player, now, player, most);
        while (query.Step()) fresh.push_back({query.Number(0), query.Number(1), query.Bytes(2)});
    }
    {
        // The last answer is the likeliest to be the one lost.
        Query query(m_database,
                    "SELECT n.due, n.seq, n.bytes FROM notices n JOIN notices_handed h ON h.seq = n.seq "
                    "WHERE h.player = ? ORDER BY h.at DESC, n.due DESC, n.seq DESC LIMIT ?",
                    player, most - static_cast<int>(fresh.size()));
        while (query.Step()) again.push_back({query.Number(0), query.Number(1), query.Bytes(2)});
    }
    // Marked only after the repeats were read, or the new notices would be found there as well and
    // go out twice. Repeats keep their first time, so their `againFor` span is not extended.
    for (const Notice& notice : fresh) {
        Query(m_database, "INSERT INTO notices_handed VALUES (?, ?, ?)", notice.Seq, player, now).Run();
    }
    // In the order of their times, which a notice that came due later than it was queued keeps too.
    fresh.insert(fresh.end(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    // The repeats were read newest first to choose which ones fit, so the joined list has to be
    // put back in order; Seq decides between equal times.
    std::ranges::sort(fresh,
                      [](const Notice& a, const Notice& b) { return a.Due != b.Due ? a.Due < b.Due : a.Seq < b.Seq; });
    std::vector<std::string> notices;
    for (Notice& notice : fresh) notices.push_back(std::move(notice.Bytes));
    return notices;
}

// Takes no account of how long ago the notices went out, unlike the clearing in TakeNotices. The
// marks go last because the first statement looks the notices up through them.
void SocialStore::DropHandedNotices(int32_t player) {
    Query(m_database, "DELETE FROM notices WHERE seq IN (SELECT seq FROM notices_handed WHERE player = ?)", player)
        .Run();
    Query(m_database, "DELETE FROM notices_handed WHERE player = ?", player).Run();
}

void SocialStore::Post(int32_t player, const std::string& mail) {
    Query(m_database, "INSERT INTO mails (player, bytes) VALUES (?, ?)", player, mail).Run();
}

std::vector<SocialStore::Mail> SocialStore::Mails(int32_t player, int most) {
    std::vector<Mail> mails;
    Query query(m_database, "SELECT seq, bytes FROM mails WHERE player = ? ORDER BY seq LIMIT ?", player, most);
    while (query.Step()) mails.push_back({query.Number(0), query.Bytes(1)});
    return mails;
}

// Removes the mark along with the mail, so that handed_mails keeps no entry for a mail that is
// gone.
void SocialStore::DropMail(int64_t id) {
    Query(m_database, "DELETE FROM mails WHERE seq = ?", id).Run();
    Query(m_database, "DELETE FROM handed_mails WHERE seq = ?", id).Run();
}

void SocialStore::HandOut(int64_t id) { Query(m_database, "INSERT OR IGNORE INTO handed_mails VALUES (?)", id).Run(); }

// handed_mails holds only the mail's seq and no player, so the marks are cleared by looking for
// those whose mail no longer exists. That works only after the mails are deleted, and it sweeps up
// such marks of other players too.
void SocialStore::DropHandedOut(int32_t player) {
    Query(m_database, "DELETE FROM mails WHERE player = ? AND seq IN (SELECT seq FROM handed_mails)", player).Run();
    Query(m_database, "DELETE FROM handed_mails WHERE seq NOT IN (SELECT seq FROM mails)").Run();
}

// The first gift of a kind creates the row with a count of 1; each later one meets the conflict on
// player and kind and adds 1 instead.
void SocialStore::Give(int32_t player, Gift gift) {
    Query(m_database, "INSERT INTO gifts VALUES (?, ?, 1) ON CONFLICT (player, kind) DO UPDATE SET count = count + 1",
          player, static_cast<int>(gift))
        .Run();
}

// The ask is looked up together with its giver, so the same text from two players stands for two
// separate gifts.
std::optional<int> SocialStore::GiftAsked(int32_t giver, const std::string& ask) {
    Query query(m_database, "SELECT kind FROM gift_asks WHERE player = ? AND ask = ?", giver, ask);
    if (!query.Step()) return std::nullopt;
    return static_cast<int>(query.Number(0));
}

void SocialStore::KeepGiftAsk(int32_t giver, const std::string& ask, int kind) {
    Query(m_database, "INSERT OR IGNORE INTO gift_asks VALUES (?, ?, ?)", giver, ask, kind).Run();
}

int SocialStore::Received(int32_t player, Gift gift) {
    Query query(m_database, "SELECT count FROM gifts WHERE player = ? AND kind = ?", player, static_cast<int>(gift));
    return query.Step() ? static_cast<int>(query.Number(0)) : 0;
}

std::vector<SocialStore::Score> SocialStore::MostReceived(Gift gift, int count) {
    Query query(m_database, "SELECT player, count FROM gifts WHERE kind = ? ORDER BY count DESC, player LIMIT ?",
                static_cast<int>(gift), count);
    return Scores(query);
}

void SocialStore::Record(int32_t player, int board, int score) {
    // Here `score` is the stored value and `excluded.score` the new one: with 40 stored, a 30
    // leaves 40 and a 55 replaces it.
    Query(m_database,
          "INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT (player, board) DO UPDATE SET score = MAX(score, "
          "excluded.score)",
          player, board, score)
        .Run();
}

// A player without a row reads as 0, the same as one whose best is 0; Leaders lists neither.
int SocialStore::Best(int32_t player, int board) {
    Query query(m_database, "SELECT score FROM scores WHERE player = ? AND board = ?", player, board);
    return query.Step() ? static_cast<int>(query.Number(0)) : 0;
}

std::vector<SocialStore::Score> SocialStore::Leaders(int board, int count) {
    Query query(m_database,
                "SELECT player, score FROM scores WHERE board = ? AND score > 0 ORDER BY score DESC, player LIMIT ?",
                board, count);
    return Scores(query);
}

// Uses the tie rule of Leaders. For player 7 with a value of 50, a score of 51 counts, and so does
// a 50 of player 3, but not a 50 of player 9. The value comes from the caller and need not be the
// stored score.
int SocialStore::Ahead(int board, int32_t player, int value) {
    Query query(m_database, "SELECT COUNT(*) FROM scores WHERE board = ? AND (score > ? OR (score = ? AND player < ?))",
                board, value, value, player);
    query.Step();
    return static_cast<int>(query.Number(0));
}

bool SocialStore::Challenge(int32_t challenger, int32_t target, int score) {
    // Only unanswered challenges stand in the way, so the same score can be sent again once the
    // earlier one was answered.
    Query open(m_database,
               "SELECT 1 FROM challenges WHERE challenger = ? AND target = ? AND score = ? AND NOT answered",
               challenger, target, score);
    if (open.Step()) return false;
    Query(m_database, "INSERT INTO challenges (challenger, target, score) VALUES (?, ?, ?)", challenger, target, score)
        .Run();
    return true;
}

std::optional<int> SocialStore::Answer(int32_t challenger, int32_t target, int score) {
    int64_t seq = 0;
    int answered = 0;
    {
        // `score = ?` is 1 for a match and 0 otherwise, so a match sorts first and the lowest seq
        // decides the rest. With 50 and then 80 open, an answer to 80 closes the 80, while an
        // answer to 70 closes the 50 and returns 50.
        Query open(m_database,
                   "SELECT seq, score FROM challenges WHERE challenger = ? AND target = ? AND NOT answered ORDER BY "
                   "score = ? DESC, seq LIMIT 1",
                   challenger, target, score);
        if (!open.Step()) return std::nullopt;
        seq = open.Number(0);
        answered = static_cast<int>(open.Number(1));
    }
    Query(m_database, "UPDATE challenges SET answered = 1 WHERE seq = ?", seq).Run();
    return answered;
}

// Reads the player from the first column and the value from the second, so a query passed here
// must select them in that order.
std::vector<SocialStore::Score> SocialStore::Scores(Query& query) {
    std::vector<Score> scores;
    while (query.Step()) scores.push_back({static_cast<int32_t>(query.Number(0)), static_cast<int>(query.Number(1))});
    return scores;
}

void SocialStore::MarkStolen(int32_t owner, int area, int land, int build, const std::string& plantTime) {
    Query(m_database, "INSERT OR IGNORE INTO world_steals VALUES (?, ?, ?, ?, ?)", owner, area, land, build, plantTime)
        .Run();
}

// The planting time is compared as exact text, so something planted later on the same land under
// another time does not count as stolen.
bool SocialStore::IsStolen(int32_t owner, int area, int land, int build, const std::string& plantTime) {
    Query query(m_database,
                "SELECT 1 FROM world_steals WHERE owner = ? AND area = ? AND land = ? AND build = ? AND plant_time = ?",
                owner, area, land, build, plantTime);
    return query.Step();
}

}  // namespace tuvo
