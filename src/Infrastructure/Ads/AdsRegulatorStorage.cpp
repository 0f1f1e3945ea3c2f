/*
 * Turns the advert history into one JSON text and back. `Save` copies the history into DTOs and
 * hands the store a function that makes the text; `Load` parses the text and maps the DTOs back.
 * Errors in either conversion are logged here and then passed on.
 */
#include "Infrastructure/Ads/AdsRegulatorStorage.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

struct PlacementHistoryDto {
    std::optional<DateTimeOffset> DelayUntil;
    std::optional<DateTimeOffset> LastShown;
    int MatchesCompletedSinceLastWatch = 0;
    // Stored as the enum's number, so renumbering `AdPlacement` would change what saved entries
    // mean.
    int Placement = 0;
    int WatchCountToday = 0;

    QD_JSON_FIELDS(DelayUntil, LastShown, MatchesCompletedSinceLastWatch, Placement, WatchCountToday)
};

struct AdsHistoryDto {
    int MatchesCompletedToday = 0;
    std::vector<PlacementHistoryDto> Placements;

    QD_JSON_FIELDS(MatchesCompletedToday, Placements)
};

// Filled by position: three of the five members are `int`, so a changed order could still compile
// and mix them up.
PlacementHistoryDto ToDto(const PlacementHistory& history) {
    return {history.DelayUntil, history.LastShown, history.MatchesCompletedSinceLastWatch, std::to_underlying(history.Placement),
            history.WatchCountToday};
}

PlacementHistory FromDto(const PlacementHistoryDto& dto) {
    return {.Placement = static_cast<AdPlacement>(dto.Placement),
            .DelayUntil = dto.DelayUntil,
            .LastShown = dto.LastShown,
            .MatchesCompletedSinceLastWatch = dto.MatchesCompletedSinceLastWatch,
            .WatchCountToday = dto.WatchCountToday};
}

AdsHistoryDto Deserialise(const std::string& text) {
    try {
        const Json json = IsNullOrWhitespace(text) ? Json() : Json::Parse(text);
        if (json.IsNull()) {
            // Blank text and a JSON `null` both end here. The throw is inside the `try`, so it is
            // logged too.
            throw QdInvalidOperationException("Unable to deserialise AdsHistoryDto. The DTO returned was null.");
        }
        return FromJson<AdsHistoryDto>(json);
    } catch (...) {
        QdLog::Error("Unable to deserialise AdsHistoryDto.",
                     {Arg::Int("json_length", CharCount(text)), Arg::Exception(std::current_exception())});
        throw;
    }
}

std::string Serialise(const AdsHistoryDto& dto) {
    try {
        return SerializeJson(dto, {.DateFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFzzz"});
    } catch (...) {
        QdLog::Error("Unable to serialise AdsHistoryDto.", std::current_exception());
        throw;
    }
}

} // namespace

// A key with no entry gives an empty history, which is the normal state before the first save.
AdsHistory AdsRegulatorStorage::Load() {
    const auto text = localStore->TryGet(KEY);
    if (!text) {
        QdLog::Debug("Unable to load AdsHistory. Data not found.");
        return {};
    }

    const AdsHistoryDto dto = Deserialise(*text);
    // `AdsHistory` takes the placements first and the match count second, the reverse of the DTO.
    return {ToArrayOf(dto.Placements, &FromDto), dto.MatchesCompletedToday};
}

void AdsRegulatorStorage::Save(const AdsHistory& history) {
    // Saved as a match ends and as an advert is turned down, so a store that writes in the background makes the text there.
    localStore->SetFrom(KEY, [dto = AdsHistoryDto{history.MatchesCompletedToday, ToArrayOf(history.Histories, &ToDto)}] {
        // Works on the captured copy, so later changes to `history` do not reach the saved text.
        return Serialise(dto);
    });
}

} // namespace Quandrel::Games::Vtx::Infrastructure
