/*
 * Saves and loads the leaderboards as compact JSON under one store key, with a copy in memory that
 * spares later loads the parsing. Save takes finished boards, while SaveFrom lets the store's
 * writer make them and hands the result over through a promise. TryLoad takes up that result once
 * it is ready, and otherwise goes back to the stored text. A copy is kept only if reading the text
 * back would give the same boards.
 */
#include "Infrastructure/Storage/HistoricLeaderboardsStorage.h"

#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

// The one-letter keys are the stored format, so changing them would make saved entries unreadable.
// The names in the string pair up with the members by position.
struct EntryDto {
    std::optional<int> Position;
    std::string UserId;

    void JsonFields(auto& field) { field.Each("p, u", Position, UserId); }
};

struct LeaderboardDto {
    std::vector<EntryDto> Entries;
    std::optional<EntryDto> User;

    void JsonFields(auto& field) { field.Each("e, u", Entries, User); }
};

struct CompetitionDto : LeaderboardDto {
    int CompetitionId = 0;

    // This hides the base's JsonFields, so it calls that one itself; the id and the board's fields
    // end up side by side in one object.
    void JsonFields(auto& field) {
        field("c", CompetitionId);
        LeaderboardDto::JsonFields(field);
    }
};

struct HistoricLeaderboardsDto {
    std::optional<LeaderboardDto> AllTime;
    std::optional<CompetitionDto> Competition;

    void JsonFields(auto& field) { field.Each("a, c", AllTime, Competition); }
};

// The map's key is not written, only the entry's own UserId; IsKeyedByUserId exists because of
// this.
LeaderboardDto ToDto(const HistoricLeaderboard& board) {
    LeaderboardDto dto{.User = EntryDto{board.User.Position, board.User.UserId}};
    for (const auto& [userId, entry] : board.Entries) {
        dto.Entries.push_back({entry.Position, entry.UserId});
    }
    return dto;
}

// Throws when the board has no user of its own or lists a player twice, which TryLoad turns into a
// failed load.
HistoricLeaderboard ToBoard(const LeaderboardDto& dto) {
    HistoricLeaderboard board{.User = {dto.User.value().UserId, dto.User.value().Position}};
    for (const EntryDto& entry : dto.Entries) {
        if (!board.Entries.emplace(entry.UserId, HistoricLeaderboard::Entry{entry.UserId, entry.Position}).second) {
            throw QdInvalidOperationException("A player is on the leaderboard twice.");
        }
    }
    return board;
}

/// With a competition's board, for between competitions there is none to remember, which must not cost the all-time board
/// its history.
std::shared_ptr<const HistoricLeaderboards> Completed(HistoricLeaderboards historic) {
    if (!historic.AllTime) {
        throw QdInvalidOperationException("There is no all-time board to save.");
    }
    if (!historic.Competition) {
        historic.Competition.emplace();
    }
    return std::make_shared<const HistoricLeaderboards>(std::move(historic));
}

// Reading back keys each entry by its UserId, so an entry filed under another key would come back
// in a different place than in the copy in memory.
bool IsKeyedByUserId(const HistoricLeaderboard& board) {
    return std::ranges::all_of(board.Entries, [](const auto& pair) { return pair.first == pair.second.UserId; });
}

/// Boards keyed by their own players' ids read back just as they are, so the next load need not parse the text.
std::shared_ptr<const HistoricLeaderboards> KeptToReadBack(const std::shared_ptr<const HistoricLeaderboards>& saved) {
    return IsKeyedByUserId(*saved->AllTime) && IsKeyedByUserId(*saved->Competition) ? saved : nullptr;
}

/// Of boards that both hold a value.
HistoricLeaderboardsDto ToDto(const HistoricLeaderboards& historic) {
    const HistoricCompetitionLeaderboard& competition = *historic.Competition;
    return {ToDto(*historic.AllTime), CompetitionDto{ToDto(competition), competition.CompetitionId}};
}

// A missing board throws here, since Completed makes sure that both are there in whatever is
// saved.
HistoricLeaderboards ToHistoric(const HistoricLeaderboardsDto& dto) {
    const CompetitionDto& competition = dto.Competition.value();
    return HistoricLeaderboards{ToBoard(dto.AllTime.value()),
                                HistoricCompetitionLeaderboard{ToBoard(competition), competition.CompetitionId}};
}

} // namespace

void HistoricLeaderboardsStorage::Save(HistoricLeaderboards historic) {
    try {
        // Comes before anything is forgotten, so boards without an all-time board leave the
        // remembered ones in place.
        const auto saved = Completed(std::move(historic));
        // Forgotten before the store is called: if that throws, the next load reads the text and
        // does not return a stale copy.
        remembered.reset();
        making = {};
        // The closure shares ownership of the boards, so they live until the store has made the
        // text.
        localStore->SetFrom(KEY, [saved] { return SerializeJson(ToDto(*saved)); });
        remembered = KeptToReadBack(saved);
    } catch (const std::exception&) {
        QdLog::Error("Unable to save HistoricLeaderboards", std::current_exception());
    }
}

void HistoricLeaderboardsStorage::SaveFrom(std::function<HistoricLeaderboards()> make) {
    // Shared with the closure, which may still run after this call has returned.
    const auto made = std::make_shared<std::promise<Kept>>();
    const auto logged = std::make_shared<std::atomic<bool>>(false);
    remembered.reset();
    // Set before the store is called, because a store that writes at once fulfils the promise
    // inside SetFrom.
    making = made->get_future().share();
    try {
        localStore->SetFrom(KEY, [make = std::move(make), made, logged] {
            try {
                const Kept saved = Completed(make());
                std::string text = SerializeJson(ToDto(*saved));
                // Handed over only after the text was made, so boards that cannot be serialized
                // are never remembered.
                made->set_value(KeptToReadBack(saved));
                return text;
            } catch (const std::exception&) {
                // Nothing is written, and the next load reads back what was.
                made->set_value(nullptr);
                QdLog::Error("Unable to save HistoricLeaderboards", std::current_exception());
                logged->store(true);
                // Thrown on so that the store gets no text to write; the flag keeps the outer
                // handler from logging the same failure again.
                throw;
            }
        });
    } catch (const std::exception&) {
        // From a store that writes at once: a failure to make the boards, logged already, or to store them.
        if (!logged->load()) {
            QdLog::Error("Unable to save HistoricLeaderboards", std::current_exception());
        }
    }
}

void HistoricLeaderboardsStorage::ReadAhead() {
    if (!remembered && !making.valid()) {
        localStore->ReadAhead(KEY);
    }
}

std::shared_ptr<const HistoricLeaderboards> HistoricLeaderboardsStorage::TryLoad() {
    try {
        // Boards that the writer is still making are read back from the text that it will write.
        if (making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // The exchange empties the member first, so a result is taken up once. It may be null,
            // after a failure or for boards that would not read back the same, and then the text
            // is read.
            remembered = std::exchange(making, {}).get();
        }
        if (!making.valid() && remembered && localStore->Has(KEY)) {
            return remembered;
        }
        // A result still in the making is given up here, and what the text holds is remembered in
        // its place.
        making = {};
        remembered.reset();

        const auto text = localStore->TryGet(KEY);
        if (!text) {
            QdLog::Info("Unable to load HistoricLeaderboards. Data not found.");
            return nullptr;
        }

        // Parsed as an optional so that a JSON null gives an empty value, which is then reported
        // as an error, unlike a missing entry, which is only noted.
        const auto dto = DeserializeJson<std::optional<HistoricLeaderboardsDto>>(*text);
        if (!dto) {
            throw QdInvalidOperationException("Unable to map HistoricLeaderboardsDto. The DTO was null.");
        }

        // Assigned only once the boards are complete, so after a failed load nothing is remembered
        // and the next one reads the store again.
        remembered = std::make_shared<const HistoricLeaderboards>(ToHistoric(*dto));
        return remembered;
    } catch (const std::exception&) {
        QdLog::Error("Unable to load HistoricLeaderboards", std::current_exception());
        return nullptr;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
