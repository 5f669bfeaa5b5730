/*
 * Serves accounts, records, statistics and leaderboards out of one SQLite file. The constructor
 * makes the tables, rewrites the title data and, while there are no players, seeds bots. Login
 * hands out a ticket and Authorise turns it back into a player id; the other methods do not check
 * whose id they are given. Requests open no transaction themselves, so one that writes in several
 * steps needs Transact around it, which also undoes what was written before a Refusal. Positions
 * are not stored: the boards view works them out from the statistics when it is queried.
 */
#include "platform/local/BackendServer.h"

#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Encoding.h"
#include "platform/Home.h"

using namespace Engine;

namespace Platform {
namespace {

using Code = Backend::ErrorCode;
using Rows = std::vector<Database::Row>;

constexpr int MaxNameLength = 20;  ///< Characters.
// A larger request is cut to this size, not refused.
constexpr int MaxPageSize = 100;
constexpr std::size_t PlayerIdLength = 16;
/// What the settings may ask of the seeded boards: beyond these a first start would take minutes.
constexpr std::int64_t MostBots = 10'000;
constexpr std::int64_t MostAvatars = 1'000;
// With the spread of up to 1.2 that SeedBots applies, this gives at most about 120 million, which
// still fits an int.
constexpr float MostBotScore = 1e8f;

// Runs at every start, hence IF NOT EXISTS. Bots have no login, which UNIQUE allows because SQLite
// does not count NULLs as equal. Positions start at 0 and ties go to the lower rowid: values 50,
// 90 and 90 get positions 2, 0 and 1 if they were inserted in that order.
constexpr Database::Sql Schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, login TEXT UNIQUE, name TEXT DEFAULT '', avatar TEXT DEFAULT '', country TEXT DEFAULT '',
        banned INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS records (
        player TEXT, shelf TEXT, key TEXT, value TEXT, public INTEGER, PRIMARY KEY (player, shelf, key));
    CREATE TABLE IF NOT EXISTS versions (player TEXT, shelf TEXT, version INTEGER, PRIMARY KEY (player, shelf));
    CREATE TABLE IF NOT EXISTS title (key TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS statistics (name TEXT, player TEXT, value INTEGER, PRIMARY KEY (name, player));
    CREATE VIEW IF NOT EXISTS boards AS
        SELECT name, player, value, row_number() OVER (PARTITION BY name ORDER BY value DESC, rowid) - 1 AS position
        FROM statistics)";

const Json& Settings() {
    return Content::Table("settings")["backend"];
}

void Require(bool condition, const char* rule) {
    if (!condition) throw BackendServer::Refusal(Code::InvalidParams, rule);
}

/// Whoever knows a custom id can log in with it, so only its digest is kept.
std::string Digest(const std::string& customId) {
    // Login finds an account by comparing this text for equality, so changing an argument here
    // would cut stored accounts off from their ids.
    return Encoding::ToBase64(Crypto::DeriveKey(customId, "login", 1, 20));
}

// An empty list asks for everything, not for nothing.
bool IsWanted(const std::vector<std::string>& keys, const std::string& key) {
    return keys.empty() || std::ranges::count(keys, key) > 0;
}

// Expects the key in column 0 and the value in column 1. The keys are filtered here because a
// statement is fixed at compile time and cannot grow a "?" for each of them. Keys that have no row
// are simply missing from the result.
Backend::Records ToRecords(const Rows& rows, const std::vector<std::string>& keys) {
    Backend::Records records;
    for (const Database::Row& row : rows) {
        if (IsWanted(keys, row.Text(0))) records[row.Text(0)] = row.Text(1);
    }
    return records;
}

/// From a row that begins with name, avatar and country.
Backend::Profile ToProfile(const Database::Row& row, Backend::ProfileView view) {
    Backend::Profile profile;
    if (view.displayName) profile.displayName = row.Text(0);
    if (view.avatarUrl) profile.avatarUrl = row.Text(1);
    if (view.locations && !row.Text(2).empty()) profile.locations = {row.Text(2)};
    return profile;
}

}  // namespace

// One transaction covers all of the setup. If seeding throws, the tables and the bots written so
// far go too, so the next start finds no players and seeds again instead of keeping half a board.
BackendServer::BackendServer() : _database(Home::ServicesFolder() / "backend.sqlite") {
    _database.Transact([this] {
        _database.RunScript(Schema);
        SeedTitleData();
        if (_database.Run("SELECT 1 FROM players LIMIT 1").empty()) SeedBots();
    });
}

void BackendServer::SeedTitleData() {
    // Content is the only source of title data, so clearing the table first also drops keys that
    // content no longer has.
    _database.Run("DELETE FROM title");
    for (const auto& [key, value] : Content::Table("titledata").Entries()) {
        // Strings are stored bare and other values as JSON text, so a string does not gain quotes
        // on its way to the reader.
        _database.Run("INSERT INTO title VALUES (?, ?)", {key, value.IsString() ? value.AsString() : value.Dump()});
    }
}

void BackendServer::SeedBots() {
    // Read strictly: a slip in these numbers would seed for ever or fill the boards with nonsense.
    const Reader settings = Reader(Content::Table("settings"), "settings")["backend"];
    const Reader bots = settings["bots"];
    const auto count = bots["count"].AsInteger(0, MostBots);
    const auto avatars = static_cast<int>(bots["avatars"].AsInteger(1, MostAvatars));
    // An empty list has to stop here, since pick would have no element to return.
    const auto names = [&](const char* list) {
        const Reader names = bots[list];
        if (names.ItemCount() == 0) names.Fail("expected at least one name");
        return names.As<std::vector<std::string>>();
    };
    const std::vector<std::string> firstNames = names("firstNames"), lastNames = names("lastNames");
    const std::vector<std::string> countries = names("countries");

    struct Spread {
        std::string statistic;
        float worst, best;
    };
    std::vector<Spread> spreads;
    for (const auto& [name, statistic] : settings["statistics"].Entries()) {
        const Reader range = settings["statistics"][name]["bots"];
        const auto worst = static_cast<float>(range[0].AsNumber()), best = static_cast<float>(range[1].AsNumber());
        // Written as a negation so that NaN, which fails every comparison, is refused as well. A
        // worst of at least 1 also keeps the division and the power below well defined.
        if (!(worst >= 1 && worst <= best && best <= MostBotScore)) {
            range.Fail(fmt::format("expected [worst, best] with 1 <= worst <= best <= {}", MostBotScore));
        }
        spreads.push_back({name, worst, best});
    }

    RandomStream random;
    // Relies on Range leaving out its upper end: for three names the index must be 0, 1 or 2.
    const auto pick = [&](const std::vector<std::string>& list) {
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    };
    for (std::int64_t bot = 0; bot < count; ++bot) {
        const std::string id = fmt::format("{:016X}", random.Bits());
        const std::string firstName = pick(firstNames), lastName = pick(lastNames);
        const int avatar = random.Range(0, avatars);
        _database.Run("INSERT INTO players (id, name, avatar, country) VALUES (?, ?, ?, ?)",
                      {id, firstName + lastName, std::to_string(avatar), pick(countries)});

        // Few are far ahead and many just behind each other, and whoever is good on one board is good on all.
        const float skill = random.Value();
        for (const Spread& spread : spreads) {
            // Interpolates geometrically: skill 0 gives worst, 1 gives best. With worst 100, best
            // 10000 and skill 0.5 the middle is 100 * 100^0.5 = 1000, which the last factor
            // spreads over 800 to 1200.
            const float value = spread.worst * std::pow(spread.best / spread.worst, skill) * random.Range(0.8f, 1.2f);
            // A new bot holds no value yet, so a "Sum" statistic ends up with this same number.
            UpdateStatistic(id, {spread.statistic, Math::CeilToInt(value)});
        }
    }
}

Backend::Session BackendServer::Login(const std::string& customId, bool createAccount) {
    Require(!customId.empty(), "A login needs an id");
    const std::string login = Digest(customId);
    if (createAccount) {
        // The login column is unique, so for a known id the insert is ignored and the new player
        // id is dropped. Asking to create an account that exists therefore just logs in to it.
        _database.Run("INSERT OR IGNORE INTO players (id, login, country) VALUES (?, ?, ?)",
                      {Strings::ToUpper(Crypto::NewGuid().substr(0, PlayerIdLength)), login, Device::RegionCode()});
    }
    const Rows found = _database.Run("SELECT id FROM players WHERE login = ?", {login});
    if (found.empty()) throw Refusal(Code::AccountNotFound, "There is no such account");

    const Backend::Session session{found[0].Text(0), Crypto::NewGuid()};
    // Must come before the ticket is stored: the map is not part of the database transaction, so a
    // rollback would not take the ticket back.
    RequireNotBanned(session.playerId);
    // Tickets live in memory and end with this object, while accounts stay in the file. Earlier
    // tickets of the same player keep working.
    _playersByTicket[session.ticket] = session.playerId;
    return session;
}

// Goes by the ticket alone and ignores the player id that the session carries. The ban is looked
// up again here, so it also stops players who logged in before it.
std::string BackendServer::Authorise(const Backend::Session& session) {
    const auto found = _playersByTicket.find(session.ticket);
    if (found == _playersByTicket.end()) throw Refusal(Code::NotAuthenticated, "This needs a login");

    RequireNotBanned(found->second);
    return found->second;
}

void BackendServer::RequireNotBanned(const std::string& player) {
    // An id without a row passes as not banned.
    if (!_database.Run("SELECT 1 FROM players WHERE id = ? AND banned", {player}).empty())
        throw Refusal(Code::AccountBanned, "This account is banned");
}

Backend::Profile BackendServer::GetProfile(const std::string& player, Backend::ProfileView view) {
    // The column order is what ToProfile expects. An unknown id has no row, and at() then throws
    // std::out_of_range, not a Refusal.
    return ToProfile(_database.Run("SELECT name, avatar, country FROM players WHERE id = ?", {player}).at(0), view);
}

void BackendServer::SetAvatarUrl(const std::string& player, const std::string& url) {
    _database.Run("UPDATE players SET avatar = ? WHERE id = ?", {url, player});
}

void BackendServer::SetDisplayName(const std::string& player, const std::string& name) {
    // Counts the bytes that start a UTF-8 character by skipping continuation bytes, whose top bits
    // are 10. "Zoé" has four bytes but a length of 3.
    const auto length = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
    // Trimming serves only the test for blankness: the name is stored with its outer spaces, and
    // they count towards the length.
    Require(!Strings::Trim(name).empty() && length <= MaxNameLength, "The name is blank or too long");
    _database.Run("UPDATE players SET name = ? WHERE id = ?", {name, player});
}

// Owners see all their records on the shelf, others just the public ones. Private records are left
// out silently, so a reader cannot tell them from missing ones.
Backend::Records BackendServer::GetData(const std::string& reader, Backend::Shelf shelf, const std::string& owner,
                                        const std::vector<std::string>& keys) {
    return ToRecords(
        _database.Run("SELECT key, value FROM records WHERE player = ? AND shelf = ? AND (public OR player = ?)",
                      {owner, EnumName(shelf), reader}),
        keys);
}

Backend::Records BackendServer::GetTitleData(const std::vector<std::string>& keys) {
    return ToRecords(_database.Run("SELECT key, value FROM title"), keys);
}

// Sets come before removals, so a key that is in both ends up removed. Setting a key again
// replaces its visibility along with its value.
std::uint32_t BackendServer::ChangeData(const std::string& player, Backend::Shelf shelf,
                                        const Backend::DataChange& change) {
    const std::string shelfName = EnumName(shelf);
    for (const auto& [key, value] : change.set) {
        Require(!key.empty(), "A record needs a key");
        _database.Run("REPLACE INTO records VALUES (?, ?, ?, ?, ?)",
                      {player, shelfName, key, value, change.isPublic ? 1 : 0});
    }
    for (const std::string& key : change.remove) {
        _database.Run("DELETE FROM records WHERE player = ? AND shelf = ? AND key = ?", {player, shelfName, key});
    }
    // The version belongs to a player's whole shelf and rises once per call, however many keys
    // change and even if none do. The first call returns 1, the next 2.
    const Rows raised = _database.Run(
        "INSERT INTO versions VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET version = version + 1 RETURNING version",
        {player, shelfName});
    return static_cast<std::uint32_t>(raised.at(0).Number(0));
}

void BackendServer::UpdateStatistic(const std::string& player, const Backend::StatisticValue& update) {
    Require(!update.name.empty(), "A statistic needs a name");
    std::int64_t value = update.value;
    // "Sum" adds to what is held, so 40 and an update of 5 make 45; any other method overwrites.
    // The sum is made in 64 bits and narrowed by Saturate when it is stored.
    if (Settings()["statistics"][update.name]["method"].AsString() == "Sum") {
        for (const Backend::StatisticValue& held : GetStatistics(player, {update.name})) value += held.value;
    }
    // Updating in place keeps the rowid, which breaks ties in the boards view. REPLACE would
    // insert a new row and could move the player behind others with the same value.
    _database.Run("INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                  {update.name, player, Math::Saturate(value)});
}

// Statistics the player has no value for are left out, not returned as 0.
std::vector<Backend::StatisticValue> BackendServer::GetStatistics(const std::string& player,
                                                                  const std::vector<std::string>& names) {
    std::vector<Backend::StatisticValue> values;
    for (const auto& row :
         _database.Run("SELECT name, value FROM statistics WHERE player = ? ORDER BY name", {player})) {
        if (IsWanted(names, row.Text(0))) values.push_back({row.Text(0), Math::Saturate(row.Number(1))});
    }
    return values;
}

Backend::Page BackendServer::GetLeaderboard(const std::string& statistic, int start, int count,
                                            Backend::ProfileView view) {
    // The check on count matters to the query too, because SQLite reads a negative LIMIT as no
    // limit.
    Require(start >= 0 && count >= 0, "A page's start and size cannot be negative");
    // Name, avatar and country come first because ToProfile reads them by index. The join leaves
    // out values whose player has no row in players.
    const Rows rows = _database.Run(
        "SELECT players.name, avatar, country, id, value, position FROM boards JOIN players ON id = player "
        "WHERE boards.name = ? AND position >= ? ORDER BY position LIMIT ?",
        {statistic, start, std::min(count, MaxPageSize)});

    Backend::Page page;
    for (const Database::Row& row : rows) {
        // The position is the one on the whole board, not in the page. The entry's own displayName
        // is filled whatever the view asks for.
        page.entries.push_back({.playerId = row.Text(3),
                                .displayName = row.Text(0),
                                .value = Math::Saturate(row.Number(4)),
                                .position = Math::Saturate(row.Number(5)),
                                .profile = ToProfile(row, view)});
    }
    return page;
}

Backend::Page BackendServer::GetLeaderboardAround(const std::string& statistic, const std::string& player, int count,
                                                  Backend::ProfileView view) {
    // The player's own row sorts first if there is one. Otherwise the last position on the board
    // comes up, so a player without a value is shown its tail.
    const Rows own =
        _database.Run("SELECT position FROM boards WHERE name = ? ORDER BY player = ? DESC, position DESC LIMIT 1",
                      {statistic, player});
    const std::int64_t middle = own.empty() ? 0 : own[0].Number(0);
    // Half the page goes before the player: position 50 with a count of 11 starts at 45 and ends
    // at 55. Position 2 would start at -3 and is raised to 0, so the player is then not in the
    // middle.
    const std::int64_t start = std::max<std::int64_t>(middle - std::min(count, MaxPageSize) / 2, 0);
    return GetLeaderboard(statistic, Math::Saturate(start), count, view);
}

}  // namespace Platform
