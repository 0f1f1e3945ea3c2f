/*
 * Looks up and records what was shown to the player and when, and counts match requests by UTC
 * day. Skin events and pack offers share one pair of templates over lists keyed by id, while VIP
 * pitches go through SlotOf, which maps a kind to the field that holds its season. The recording
 * methods take the state from Edit, so the history is marked dirty before it changes.
 */
#include "Domain/History/UserHistory.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

namespace {

template <class TId>
std::optional<DateTime> ShownTimeOf(const std::vector<LastShown<TId>>& entries, TId id) {
    const auto* entry = Lookup::Find(entries, &LastShown<TId>::Id, id);
    return entry ? std::optional(entry->ShownTime) : std::nullopt;
}

template <class TId>
void RecordShown(std::vector<LastShown<TId>>& entries, TId id) {
    // Updates an existing entry in place, so an id recorded here twice still has one entry, with
    // the later time.
    if (auto* entry = Lookup::Find(entries, &LastShown<TId>::Id, id)) {
        entry->ShownTime = UtcClock::Now();
    } else {
        entries.push_back({id, UtcClock::Now()});
    }
}

/// Null for the kinds that are not remembered.
int VipConversionSeasons::* SlotOf(VipConversionType type) {
    switch (type) {
    // Both kinds share one slot, so showing either in season 12 makes the other read 12 as well.
    case VipConversionType::Standard:
    case VipConversionType::Reconversion: return &VipConversionSeasons::SeasonStart;
    case VipConversionType::MaxTier: return &VipConversionSeasons::MaxTier;
    case VipConversionType::FinalDay: return &VipConversionSeasons::FinalDay;
    default: return nullptr;
    }
}

int SeasonOf(const VipConversionSeasons& seasons, VipConversionType type) {
    if (const auto slot = SlotOf(type)) {
        return seasons.*slot;
    }
    // An unremembered kind such as LastChance reads as 0, the same as never shown; RecordSeason
    // drops it without a warning.
    QdLog::Warning(fmt::format("Unrecognised VipConversionType: {}", EnumName(type)));
    return 0;
}

void RecordSeason(VipConversionSeasons& seasons, VipConversionType type, int seasonNum) {
    if (const auto slot = SlotOf(type)) {
        seasons.*slot = seasonNum;
    }
}

} // namespace

std::optional<DateTime> UserHistory::LastSkinEventShownFor(SkinEventId id) const {
    return ShownTimeOf(state.LastSkinEventsShown, id);
}

std::optional<DateTime> UserHistory::LastSpecialPackOfferShownFor(SpecialPackType id) const {
    return ShownTimeOf(state.LastSpecialPackOffersShown, id);
}

int UserHistory::LastVipConversionHsa(VipConversionType type) const {
    return SeasonOf(state.LastVipConversionHsa, type);
}

int UserHistory::LastVipConversionPrompt(VipConversionType type) const {
    return SeasonOf(state.LastVipConversionPrompt, type);
}

void UserHistory::SkinEventShown(SkinEventId id) {
    RecordShown(Edit().LastSkinEventsShown, id);
}

void UserHistory::SpecialPackOfferShown(SpecialPackType id) {
    RecordShown(Edit().LastSpecialPackOffersShown, id);
}

void UserHistory::VipConversionHsaShown(int seasonNum, VipConversionType type) {
    RecordSeason(Edit().LastVipConversionHsa, type, seasonNum);
}

void UserHistory::VipConversionPromptShown(int seasonNum, VipConversionType type) {
    RecordSeason(Edit().LastVipConversionPrompt, type, seasonNum);
}

void UserHistory::UserRequestsMatch(CharacterId opponentId) {
    Dirty();
    const DateTime now = UtcClock::Now();
    // Compares with the previous request, so TimeLastMatchPlayed may be overwritten only after
    // this. Requests at 23:50, 00:10 and 00:20 UTC give MatchesToday 1, 1 and 2 when the first
    // opens its day, and add 2 to DaysPlayed.
    if (state.TimeLastMatchPlayed.Date() == now.Date()) {
        state.MatchesToday = SaturatingAdd(state.MatchesToday, 1);
    } else {
        state.MatchesToday = 1;
        state.DaysPlayed = SaturatingAdd(state.DaysPlayed, 1);
    }

    state.LastOpponent = opponentId;
    state.TimeLastMatchPlayed = now;
}

void UserHistory::SetTimeActive(TimeSpan timeActive) {
    // An equal value passes without a warning; a smaller one is dropped and the old total stays.
    if (timeActive < state.TimeActive) {
        QdLog::Warning(
            fmt::format("TimeActive cannot be decreased: {} -> {}", state.TimeActive.ToString(), timeActive.ToString()));
        return;
    }
    state.TimeActive = timeActive;
}

} // namespace Quandrel::Games::Vtx
