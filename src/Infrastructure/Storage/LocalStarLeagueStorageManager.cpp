/*
 * Loads the local star league from a key-value store as JSON, and stores it again whenever a save
 * message arrives. Loading goes from text through a storage record to the league's state, and a
 * missing or unreadable entry leads to a new league that is saved at once. Saving takes the
 * opposite way, with the text made only when the store asks for it. An unreadable entry is set
 * aside before the new league can overwrite it.
 */
#include "Infrastructure/Storage/LocalStarLeagueStorageManager.h"

#include "Application/Messages/StarLeagueMessages.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

// The stored form of a prize, with currencies as plain amounts. From and ToPrize fill their
// results by position, and the two orders differ: 500 coins, competition 7, 20 credits and 5 gems
// are {500, 7, 20, 5} here but start with 7 in the prize. Most of these are plain ints, so
// swapping two fields here would still compile and mix up the amounts.
struct StarLeaguePrizeStorageDto {
    int Coins = 0;
    int CompetitionId = 0;
    int Credits = 0;
    int Gems = 0;
    StarLeaguePrizeTier Tier{};

    static StarLeaguePrizeStorageDto From(const PendingCompetitionPrize& prize) {
        return {prize.Coins.Amount, prize.CompetitionId, prize.Credits.Amount, prize.Gems.Amount, prize.Tier};
    }

    PendingCompetitionPrize ToPrize() const { return {CompetitionId, SoftCcy(Coins), FirmCcy(Credits), HardCcy(Gems), Tier}; }

    QD_JSON_FIELDS(Coins, CompetitionId, Credits, Gems, Tier)
};

// The stored form of the whole state, again filled by position, so members and both conversions
// must change together. An absent prize stays absent, since transform leaves an empty optional
// empty.
struct StarLeagueStorageDto {
    int AllTimePoints = 0;
    std::vector<int> CollectedPrizeCompetitionIds;
    std::vector<int> CompetitionsWon;
    std::optional<int> CurrentCompetitionId;
    std::optional<StarLeaguePrizeStorageDto> PendingPrize;
    std::optional<StarLeaguePrizeStorageDto> WaitingForResponse;
    int WinStreakLength = 0;

    static StarLeagueStorageDto From(const LocalStarLeagueState& state) {
        return {state.AllTimePoints.Value,
                state.CollectedPrizeCompetitionIds,
                state.CompetitionsWon,
                state.CurrentCompetitionId,
                state.PendingPrize.transform(StarLeaguePrizeStorageDto::From),
                state.WaitingForResponse.transform(StarLeaguePrizeStorageDto::From),
                state.WinStreakLength};
    }

    LocalStarLeagueState ToState() const {
        return {StarPoint::From(AllTimePoints),
                CollectedPrizeCompetitionIds,
                CompetitionsWon,
                CurrentCompetitionId,
                PendingPrize.transform(&StarLeaguePrizeStorageDto::ToPrize),
                WaitingForResponse.transform(&StarLeaguePrizeStorageDto::ToPrize),
                WinStreakLength};
    }

    QD_JSON_FIELDS(AllTimePoints, CollectedPrizeCompetitionIds, CompetitionsWon, CurrentCompetitionId, PendingPrize,
                   WaitingForResponse, WinStreakLength)
};

StarLeagueStorageDto Deserialise(const std::string& text) {
    try {
        // Reading into an optional lets the JSON text "null" arrive as an empty value instead of a
        // record full of defaults.
        if (auto dto = DeserializeJson<std::optional<StarLeagueStorageDto>>(text)) {
            return *std::move(dto);
        }
        // Caught just below, so a null record is logged and rethrown like malformed text.
        throw QdInvalidOperationException("Unable to deserialise StarLeagueStorageDto. The DTO returned was null.");
    } catch (const std::exception&) {
        QdLog::Error("Unable to deserialise StarLeagueStorageDto.",
                     {Arg::Int("json_length", CharCount(text)), Arg::Exception(std::current_exception())});
        throw;
    }
}

} // namespace

LocalStarLeagueStorageManager::LocalStarLeagueStorageManager(Ref<ILocalStore> localStore, Ref<LocalStarLeagueFactory> factory,
                                                             const Ref<IMessageBus>& messageBus, Action setAside)
    : localStore(std::move(localStore)), factory(std::move(factory)), setAside(std::move(setAside)) {
    // The state is taken while the message is handled, so the entry reflects the league at that
    // moment.
    messageBus->SubscribeTo<SaveLocalStarLeagueRequested>(
        this, [this](const SaveLocalStarLeagueRequested& request) { Save(request.LocalStarLeague->State()); });
}

Ref<LocalStarLeague> LocalStarLeagueStorageManager::Execute() {
    // The flag only leads to a warning. A second call reads the store again and creates another
    // league.
    if (std::exchange(loaded, true)) {
        QdLog::Warning("The LocalStarLeague has already been loaded. Loading again will overwrite any unsaved data. Continuing.");
    }

    if (auto state = TryLoad()) {
        return factory->Create(*std::move(state));
    }

    const Ref<LocalStarLeague> league = factory->Create();
    // Reached only when TryLoad returned empty. If setAside throws, the exception leaves Execute
    // before this line and the unreadable entry is not replaced.
    Save(league->State());
    return league;
}

void LocalStarLeagueStorageManager::ReadAhead() {
    localStore->ReadAhead(KEY);
}

// Empty both when there is no entry and when it cannot be read, but only the second case calls
// setAside, as only then is there something to keep.
std::optional<LocalStarLeagueState> LocalStarLeagueStorageManager::TryLoad() {
    try {
        if (const auto text = localStore->TryGet(KEY)) {
            return Deserialise(*text).ToState();
        }
        QdLog::Warning("Unable to load LocalStarLeague. Data not found.");
    } catch (const std::exception&) {
        QdLog::Error("Unable to load LocalStarLeague.", std::current_exception());
        setAside();
    }
    return std::nullopt;
}

// The function given to the store owns a copy of the record, so changes to the league before the
// text is made do not reach it. A failure is logged and not passed on to whoever sent the message.
void LocalStarLeagueStorageManager::Save(const LocalStarLeagueState& state) {
    try {
        // The league saves as the boards arrive, in a frame that builds them: its text is made where the store writes.
        localStore->SetFrom(KEY, [dto = StarLeagueStorageDto::From(state)] { return SerializeJson(dto); });
    } catch (const std::exception&) {
        QdLog::Error("Unable to save LocalStarLeague.", std::current_exception());
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
