/*
 * Keeps a season number and a reward version in memory and mirrors them in the local store as one
 * "season|version" entry. Initialise records the latest version before it loads, and
 * StartForNewUser and StartNewSeason write that recorded value, so it has to run before them.
 * VipPurchased instead writes back the version already held, under the season it is given.
 * Exceptions are caught in the public operations and logged with the operation's name.
 */
#include "Domain.Static/VipRewardVersionTracker.h"

#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr char Key[] = "VipRewardVersionTracker";

// Comparing `end` with the end of the text rejects trailing characters: "12x" parses as 12 but
// stops at the x, so it throws. Empty and out-of-range text throws too.
int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("'{}' is not an integer.", text));
    }
    return value;
}

// Call it only inside a catch block, since std::current_exception() is null elsewhere.
void LogError(std::string_view operation) {
    QdLog::Error(fmt::format("VipRewardVersionTracker: Unable to {}.", operation),
                 {Arg::Exception("e", std::current_exception())});
}

} // namespace

VipRewardVersionTracker::VipRewardVersionTracker(Ref<ILocalStore> store, bool isNewUser,
                                                 std::function<int()> getSeasonNumberForMigratingUser,
                                                 std::function<void()> readAheadForMigratingUser)
    : store(std::move(store)),
      isNewUser(isNewUser),
      getSeasonNumberForMigratingUser(std::move(getSeasonNumberForMigratingUser)),
      readAheadForMigratingUser(std::move(readAheadForMigratingUser)) {}

void VipRewardVersionTracker::ReadAhead() {
    // Load writes a new user's entry without reading the store, so there is nothing to fetch.
    if (isNewUser) {
        return;
    }
    try {
        if (store->Has(Key)) {
            store->ReadAhead(Key);
        } else if (readAheadForMigratingUser) {
            readAheadForMigratingUser();
        }
    } catch (...) {
        LogError("ReadAhead");
    }
}

void VipRewardVersionTracker::Initialise(int latest) {
    latestVersion = latest;
    try {
        Load();
    } catch (...) {
        LogError("Initialise");
        // Both values are set again because Load may have assigned the season before parsing the
        // version failed.
        seasonNumber = 1;
        version = latestVersion;
    }
}

void VipRewardVersionTracker::StartForNewUser() {
    TrySave(1, latestVersion, "StartForNewUser");
}

void VipRewardVersionTracker::StartNewSeason(int seasonNum) {
    TrySave(seasonNum, latestVersion, "StartNewSeason");
}

void VipRewardVersionTracker::VipPurchased(int seasonNum) {
    TrySave(seasonNum, version, "VipPurchased");
}

void VipRewardVersionTracker::Load() {
    if (isNewUser) {
        Save(1, latestVersion);
        return;
    }

    const std::optional<std::string> entry = store->TryGet(Key);
    // With latestVersion 5 this stores version 4; with 1, the floor in std::max keeps it at 1.
    if (!entry) {
        // The profile is older than the tracker, so its season began on the version before.
        Save(getSeasonNumberForMigratingUser(), std::max(latestVersion - 1, 1));
        return;
    }
    if (std::ranges::count(*entry, '|') != 1) {
        QdLog::Warning("Invalid data found on disk for VipRewardVersionTracker.", {Arg::String("value", *entry)});
        Save(seasonNumber, latestVersion);
        return;
    }

    // The count above proved that there is exactly one bar, so `find` succeeds: "4|2" gives season
    // 4 and version 2.
    const auto bar = entry->find('|');
    seasonNumber = ParseInt(entry->substr(0, bar));
    version = ParseInt(entry->substr(bar + 1));
}

// Memory is updated before the store, so the new values hold for this run even if the write
// throws.
void VipRewardVersionTracker::Save(int newSeasonNumber, int newVersion) {
    seasonNumber = newSeasonNumber;
    version = newVersion;
    store->Set(Key, fmt::format("{}|{}", seasonNumber, version));
}

void VipRewardVersionTracker::TrySave(int newSeasonNumber, int newVersion, std::string_view operation) {
    try {
        Save(newSeasonNumber, newVersion);
    } catch (...) {
        LogError(operation);
    }
}

} // namespace Quandrel::Games::Vtx
