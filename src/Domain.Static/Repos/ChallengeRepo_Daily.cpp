/*
 * Checks the daily challenge table while the repo is constructed, then answers lookups by key and
 * by slot. The first check to fail throws, so a repo that exists has passed them all. The fallback
 * row is picked after the checks, and GetByKey returns it for an unknown key.
 */
#include "Domain.Static/Repos/ChallengeRepo_Daily.h"

#include "Domain.Static/Consts.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// iota leaves out its end, so the + 1 brings in the last slot.
constexpr auto Slots = std::views::iota(1, Consts::NumChallengeSlots + 1);

bool IsSlot(int slot) {
    return slot >= 1 && slot <= Consts::NumChallengeSlots;
}

// The text is formatted only on failure, but the condition and the arguments are evaluated by the
// caller every time.
template <class... Args>
void Check(bool condition, fmt::format_string<Args...> message, Args&&... args) {
    if (!condition) {
        throw AssertionFailedException("Challenge configuration error. " + fmt::format(message, std::forward<Args>(args)...));
    }
}

/// A slot's rows where they lie: the checks that the table's load makes ask for each slot's rows several times, and copying
/// them each time was the most of the load.
auto InSlot(std::span<const Challenge_Daily> rows, int slot) {
    // The view is lazy and runs the filter after this function has returned, so slot is captured
    // by value.
    return rows | std::views::filter([slot](const Challenge_Daily& row) { return row.Slot == slot; });
}

} // namespace

ChallengeRepo_Daily::ChallengeRepo_Daily(std::span<const Challenge_Daily> rows) : Repo(rows) {
    // Runs first because CheckTargets visits rows slot by slot, and would pass over a row whose
    // slot is out of range.
    CheckSlots();
    CheckKeys();
    CheckTargets();
    CheckCharacterSlot();

    // A table without a play_match row fails here with std::invalid_argument, not
    // AssertionFailedException. The pointer leads into the viewed rows.
    fallback = &Lookup::Flagged(rows, [](const Challenge_Daily& row) { return row.Id == ChallengeId::play_match; });
}

void ChallengeRepo_Daily::AssertSlotIsInRange(int slot) {
    if (!IsSlot(slot)) {
        throw AssertionFailedException(fmt::format("Unable to get Challenge. Requested Slot is out of bounds: {}", slot));
    }
}

const Challenge_Daily& ChallengeRepo_Daily::GetByKey(char key) const {
    if (const auto* row = Lookup::Find(All(), &Challenge_Daily::Key, key)) {
        return *row;
    }
    QdLog::Warning(fmt::format("Unable to find Challenge with Key: '{}'.", key));
    return *fallback;
}

// Returns copies in table order; a slot out of range throws instead of giving an empty list.
std::vector<Challenge_Daily> ChallengeRepo_Daily::GetForSlot(int slot) const {
    AssertSlotIsInRange(slot);
    return Lookup::Select(All(), [=](const Challenge_Daily& row) { return row.Slot == slot; });
}

void ChallengeRepo_Daily::CheckSlots() const {
    for (const auto& row : All()) {
        Check(IsSlot(row.Slot), "Uncrecognised Slot: {}", row.Slot);
    }
    for (const int slot : Slots) {
        Check(!std::ranges::empty(InSlot(All(), slot)), "Slot {} has no Challenges.", slot);
    }
    // Each slot needs a row that requires nothing, or a player who meets no requirement could not
    // fill it.
    for (const int slot : Slots) {
        const bool hasOpenRow = std::ranges::any_of(InSlot(All(), slot), &Challenge_Daily::RequiresNothing);
        Check(hasOpenRow, "Slot {} has no Challenges completable by anyone.", slot);
    }
    for (const int slot : Slots) {
        const auto ftueCount = std::ranges::count_if(InSlot(All(), slot), &Challenge_Daily::IsFtue);
        Check(ftueCount == 1, "Slot {} should have exactly one FTUE Challenge (has {}).", slot, ftueCount);
    }
}

void ChallengeRepo_Daily::CheckKeys() const {
    std::set<char> keys;
    for (const auto& row : All()) {
        // insert reports false for a key already in the set, so the error names the later row,
        // which GetByKey's scan would never reach.
        Check(keys.insert(row.Key).second, "Challenge '{}' has duplicate Key '{}'.", row.Id, row.Key);
    }
}

void ChallengeRepo_Daily::CheckTargets() const {
    for (const int slot : Slots) {
        for (const auto& row : InSlot(All(), slot)) {
            const auto count = std::ssize(row.LeagueTargets);
            // A row may have fewer targets than there are leagues, but not none and not more.
            Check(count >= 1 && count <= Consts::NumLeagues, "Challenge '{}' has incorrect number of League Targets: {}.", row.Id,
                  count);
        }
    }
}

void ChallengeRepo_Daily::CheckCharacterSlot() const {
    auto rows = InSlot(All(), 2);
    const auto count = std::ranges::distance(rows);
    Check(count == 1, "Slot 2 should only have 'win_match_as' Challenge (has {} Challenges).", count);
    // Calling front() on an empty view is undefined, so the count must be checked before this
    // line.
    Check(rows.front().Id == ChallengeId::win_match_as, "Slot 2 should only have 'win_match_as' Challenge buy has '{}'.",
          rows.front().Id);
}

} // namespace Quandrel::Games::Vtx
