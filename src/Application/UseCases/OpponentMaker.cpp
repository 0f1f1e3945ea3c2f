/*
 * Makes up a computer opponent from the player's profile in three calls: a level, then a character
 * available at that level, then Create for the rest. The constructor settles the difficulty from
 * recent results, and power level and rating then take the low end, the high end or a random point
 * of their ranges accordingly. An Ftue bot has a fixed level, character and rating, but its power
 * level still follows the player's rank. Failures over level, power level or rating are logged and
 * replaced by a fallback, while a failure to choose a character reaches the caller. The profile,
 * configuration and level repo are held by reference and must outlive the maker.
 */
#include "Application/UseCases/OpponentMaker.h"

#include "Application/Config/VtxConfig.h"
#include "Application/Services/BotCalculators.h"
#include "Core/Ids.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/PowerLevelRepo.h"
#include "Domain/Inventory/Inventory.h"
#include "Domain/Profile/RandomNameGenerator.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <ranges>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int FtueLevel = 2;
constexpr CharacterId FtueCharacter = CharacterId::Brody;
constexpr int FirstLevelWithHardenedOpponents = 15;
constexpr int NameAttempts = 10;
constexpr float FallbackRating = 0.3f;

// Ranks of 3, 7 and 5 give the interval 3 to 7. The inventory must hold at least one character,
// because minmax needs a non-empty range.
IClosedInterval GetTandleRankRange(const Inventory& inventory) {
    const auto ranks =
        inventory.Characters() | std::views::transform([](const auto& character) { return character.Rank().Number; });
    const auto [lowest, highest] = std::ranges::minmax(ranks);
    return {lowest, highest};
}

/// A bot is tuned for ratings from 0 to 1. Past them its reaction and thinking times can run backwards, and it could not play
/// on, so a configured range that reaches beyond them is held to them.
float LimitToRatingRange(float rating) {
    // NaN fails both comparisons, so it also falls through to the warning.
    if (rating >= 0 && rating <= 1) {
        return rating;
    }
    QdLog::Warning("Unable to give a bot a rating outside 0 to 1; it is held to that range.", {Arg::Float("rating", rating)});
    // NaN needs its own answer because clamp would hand it back unchanged. Otherwise 1.2 becomes 1
    // and -0.1 becomes 0.
    return std::isnan(rating) ? FallbackRating : std::clamp(rating, 0.0f, 1.0f);
}

} // namespace

// Members are initialised in the order in which the class declares them. Difficulty has to stay
// after profile and level, because GetDifficulty reads both.
OpponentMaker::OpponentMaker(const UserProfile& profile, BotType botType, const MatchmakingConfig& config,
                             const LevelRepo& levels)
    : profile(profile),
      config(config),
      levels(levels),
      botType(botType),
      level(profile.Level()),
      rank(profile.SelectedCharacter().Rank()),
      rankRange(GetTandleRankRange(profile.Inventory())),
      difficulty(GetDifficulty()) {}

// The limit is applied to whatever GetP2BotRating answers, so a fixed Ftue rating from the
// configuration is held to the range as well.
UserRequestsMatchSummary::Player2 OpponentMaker::Create(const Level& botLevel, const Character& character,
                                                        const PowerLevelRepo& powerLevels,
                                                        const RandomNameGenerator& names) const {
    return {
        .Character = character,
        .LegendStatus = botLevel.IsMaxLevel ? 1 : 0,
        .Level = botLevel,
        .Name = GetP2Name(names),
        .PowerLevel = GetP2PowerLevel(powerLevels),
        .Rating = LimitToRatingRange(GetP2BotRating()),
    };
}

OpponentMaker::Difficulty OpponentMaker::GetDifficulty() const {
    // Today's date is taken in UTC, not from the player's local clock.
    const bool isFirstMatchOfDay = profile.History().TimeLastMatchPlayed().Date() != UtcClock::Now().Date();
    // Easing is decided first, so it wins over a streak that would otherwise harden the opponent.
    // A single loss is not enough; it takes two in a row.
    if (isFirstMatchOfDay || profile.Stats().LossStreak > 1) {
        return Difficulty::Eased;
    }

    // Every other match of a run of whitewashes.
    const bool isUnchallenged = profile.Stats().UnchallengedStreak % 2 == 1 && level.Number >= FirstLevelWithHardenedOpponents;
    // From level 15 on, a streak of 1 or 3 gives Hardened and a streak of 0 or 2 gives Drawn.
    // Below that level the streak has no effect.
    return isUnchallenged ? Difficulty::Hardened : Difficulty::Drawn;
}

const Level& OpponentMaker::GetP2BotLevelFromUsersLeague() const {
    try {
        if (botType == BotType::Ftue) {
            return levels.Item(FtueLevel);
        }
        const auto league = levels.GetLevelsInLeague(level.LeagueNum);
        // The first and last levels of the league are taken as its bounds, which relies on the
        // repo listing them in ascending order.
        const IClosedInterval levelRange{league.front().Number, league.back().Number};
        return levels.Item(QdRandom::Range(BotLevelCalculator::Calculate(rank.Number, rankRange, levelRange)));
    } catch (...) {
        QdLog::Error("Unable to GetP2BotLevelFromUsersLeague.", std::current_exception());
        // The player's own level stands in, so a match can still be made when the lookup fails.
        return level;
    }
}

const Character& OpponentMaker::GetP2Character(const CharacterRepo& characters, const Level& botLevel) const {
    if (botType == BotType::Ftue) {
        return *characters.Item(FtueCharacter);
    }

    auto candidates = characters.CharactersAvailableAtLevel(botLevel.Number);
    // The last opponent is dropped only when somebody else remains. The erase compares pointers,
    // so it relies on the repo giving the same pointer for the same character in both calls.
    if (candidates.size() > 1) {
        std::erase(candidates, characters.Item(profile.History().LastOpponent()));
    }

    // A character that has only just started out is spared the faces that the player has met most often.
    const int skipped = std::min({level.LeagueNum - 1, 3, static_cast<int>(candidates.size()) - 1});
    // In league 3 with six candidates, min(2, 3, 5) skips the two that become available earliest.
    // In league 5 with two candidates, min(4, 3, 1) skips one, so the last term leaves somebody to
    // pick. League 1 skips nobody. The sort is needed because the erase takes from the front.
    if (rank.Number <= 2 && skipped > 0) {
        std::ranges::stable_sort(candidates, {}, [](const Character* character) { return character->AvailableAtLevel.Number; });
        candidates.erase(candidates.begin(), candidates.begin() + skipped);
    }
    return *PickRandom(candidates);
}

std::string OpponentMaker::GetP2Name(const RandomNameGenerator& names) const {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        if (std::string name = names.Generate(); name != profile.Name()) {
            return name;
        }
    }
    QdLog::Warning("Unable to generate a unique bot name after 10 attempts.", {Arg::String("userName", profile.Name())});
    // This last name is not compared, so it may equal the player's. The match gets a named
    // opponent all the same.
    return names.Generate();
}

int OpponentMaker::GetP2PowerLevel(const PowerLevelRepo& powerLevels) const {
    const FClosedInterval range = rank.BotPowerLevelRange;
    const auto choose = [&] {
        switch (difficulty) {
        case Difficulty::Eased: return range.Min;
        case Difficulty::Hardened: return range.Max;
        // The draw is rounded down, so the top rank's range is widened to give the top power level its share.
        default: return QdRandom::Range(range.Min, rank.IsMaxRank ? range.Max + 1 : range.Max);
        }
    };

    try {
        // The cast drops the fraction. For a top rank with a range of 8 to 10, a draw of 9.7 gives
        // power level 9, and the widening to 11 lets a draw of 10.4 give 10.
        return powerLevels.Item(static_cast<int>(choose())).Number;
    } catch (...) {
        QdLog::Error("Unable to GetP2PowerLevel.", std::current_exception());
        return 1;
    }
}

float OpponentMaker::GetP2BotRating() const {
    if (botType == BotType::Ftue) {
        return config.BotRating_Ftue;
    }

    try {
        const FClosedInterval range = GetRatingRange();
        // At rank 1 and on the first Pros level, the low end of the range is used even if recent
        // results call for a hardened opponent.
        const bool isEased = rank.Number == 1 || IsFirstLevelOfProLeague();
        switch (isEased ? Difficulty::Eased : difficulty) {
        case Difficulty::Eased: return range.Min;
        case Difficulty::Hardened: return range.Max;
        default: return QdRandom::Range(range.Min, range.Max);
        }
    } catch (...) {
        QdLog::Error("Unable to GetP2BotRating.",
                     {Arg::Int("totalTrophyCount", profile.TrophyCount()), Arg::Exception(std::current_exception())});
        return FallbackRating;
    }
}

// The bot type, not the player's league, decides between the two calculators; the league group
// only picks the configured range for a Pro bot. Ftue bots do not get this far, because
// GetP2BotRating answers for them first. Both paths then place the selected character's rank
// within the ranks that the player owns.
FClosedInterval OpponentMaker::GetRatingRange() const {
    if (botType == BotType::Pro) {
        const bool isGolden = level.LeagueGroup == LeagueGroup::Golden;
        return BotRatingCalculator::CreateFor_Pros(isGolden ? config.BotRating_Golden_Range : config.BotRating_Pro_Range)
            .Calculate(rank.Number, rankRange);
    }

    const auto calculator = BotRatingCalculator::CreateFor_Juniors(
        profile.TrophyCount(), config.BotRating_Jnr_PeakTrophies, config.BotRating_Jnr_Exponent.Min,
        config.BotRating_Jnr_Exponent.Max, config.BotRating_Jnr_RangeMin, config.BotRating_Jnr_RangeMax);
    return calculator.Calculate(rank.Number, rankRange);
}

bool OpponentMaker::IsFirstLevelOfProLeague() const {
    // The first match counts as the start of the league, so the levels must be in ascending order.
    // If no level belongs to Pros, the answer is false.
    const auto first = std::ranges::find(levels, LeagueGroup::Pros, &Level::LeagueGroup);
    return first != levels.end() && first->Number == level.Number;
}

} // namespace Quandrel::Games::Vtx
