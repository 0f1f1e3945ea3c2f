#include "Infrastructure/Storage/HistoricLeaderboardsStorage.h"

#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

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

LeaderboardDto ToDto(const HistoricLeaderboard& board) {
    LeaderboardDto dto{.User = EntryDto{board.User.Position, board.User.UserId}};
    for (const auto& [userId, entry] : board.Entries) {
        dto.Entries.push_back({entry.Position, entry.UserId});
    }
    return dto;
}

HistoricLeaderboard ToBoard(const LeaderboardDto& dto) {
    HistoricLeaderboard board{.User = {dto.User.value().UserId, dto.User.value().Position}};
    for (const EntryDto& entry : dto.Entries) {
        if (!board.Entries.emplace(entry.UserId, HistoricLeaderboard::Entry{entry.UserId, entry.Position}).second) {
            throw QdInvalidOperationException("A player is on the leaderboard twice.");
        }
    }
    return board;
}

bool IsKeyedByUserId(const HistoricLeaderboard& board) {
    return std::ranges::all_of(board.Entries, [](const auto& pair) { return pair.first == pair.second.UserId; });
}

/// Of boards that both hold a value.
HistoricLeaderboardsDto ToDto(const HistoricLeaderboards& historic) {
    const HistoricCompetitionLeaderboard& competition = *historic.Competition;
    return {ToDto(*historic.AllTime), CompetitionDto{ToDto(competition), competition.CompetitionId}};
}

HistoricLeaderboards ToHistoric(const HistoricLeaderboardsDto& dto) {
    const CompetitionDto& competition = dto.Competition.value();
    return HistoricLeaderboards{ToBoard(dto.AllTime.value()),
                                HistoricCompetitionLeaderboard{ToBoard(competition), competition.CompetitionId}};
}

} // namespace

void HistoricLeaderboardsStorage::Save(HistoricLeaderboards historic) {
    try {
        if (!historic.AllTime) {
            throw QdInvalidOperationException("There is no all-time board to save.");
        }
        // Between competitions there is none to remember, which must not cost the all-time board its history.
        if (!historic.Competition) {
            historic.Competition.emplace();
        }
        const auto saved = std::make_shared<const HistoricLeaderboards>(std::move(historic));
        remembered.reset();
        localStore->SetFrom(KEY, [saved] { return SerializeJson(ToDto(*saved)); });
        // Boards keyed by their own players' ids read back just as they are, so the next load need not parse the text.
        if (IsKeyedByUserId(*saved->AllTime) && IsKeyedByUserId(*saved->Competition)) {
            remembered = saved;
        }
    } catch (const std::exception&) {
        QdLog::Error("Unable to save HistoricLeaderboards", std::current_exception());
    }
}

std::optional<HistoricLeaderboards> HistoricLeaderboardsStorage::TryLoad() {
    try {
        if (remembered && localStore->Has(KEY)) {
            return *remembered;
        }
        remembered.reset();

        const auto text = localStore->TryGet(KEY);
        if (!text) {
            QdLog::Info("Unable to load HistoricLeaderboards. Data not found.");
            return std::nullopt;
        }

        const auto dto = DeserializeJson<std::optional<HistoricLeaderboardsDto>>(*text);
        if (!dto) {
            throw QdInvalidOperationException("Unable to map HistoricLeaderboardsDto. The DTO was null.");
        }

        remembered = std::make_shared<const HistoricLeaderboards>(ToHistoric(*dto));
        return *remembered;
    } catch (const std::exception&) {
        QdLog::Error("Unable to load HistoricLeaderboards", std::current_exception());
        return std::nullopt;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
