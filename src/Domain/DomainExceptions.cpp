/*
 * Composes the messages of the domain's exceptions and keeps the values behind them as fields, so
 * that a handler need not parse the text.
 */
#include "Domain/DomainExceptions.h"

#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

ActiveChallengeNotFoundException::ActiveChallengeNotFoundException(std::string_view challengeId)
    : QdDomainException(fmt::format("Unable to find ActiveChallenge '{}' for user.", challengeId)), ChallengeId(challengeId) {}

// Inside the class `CharacterId` names the field, so the parameter's type is qualified with the
// namespace.
CharacterNotFoundException::CharacterNotFoundException(Vtx::CharacterId characterId)
    : QdDomainException(fmt::format("Unable to find character '{}' in user's inventory.", EnumName(characterId))),
      CharacterId(characterId) {}

// The caller words the message; the two amounts are not added to it and can be read only from the
// fields.
InsufficientPowerPointsException::InsufficientPowerPointsException(const std::string& message, int required, int available)
    : QdDomainException(message), Required(required), Available(available) {}

PendingSeasonBonusRewardNotFoundException::PendingSeasonBonusRewardNotFoundException()
    : QdDomainException("Unable to find Bonus Season Reward.") {}

PendingSeasonRewardNotFoundException::PendingSeasonRewardNotFoundException(int tier, SeasonRewardKind kind)
    : QdDomainException(fmt::format("Unable to find PendingSeasonReward for tier:{} kind:{}'.", tier, EnumName(kind))),
      Tier(tier),
      Kind(kind) {}

// `expected` is copied into a string, so the exception does not depend on the caller's text
// staying alive.
UnexpectedSeasonRewardTypeException::UnexpectedSeasonRewardTypeException(int tier, SeasonRewardKind kind,
                                                                         std::string_view expected)
    : QdDomainException(fmt::format("The SeasonReward for tier:{} kind:{} was the wrong type. Expected: '{}'.", tier,
                                    EnumName(kind), expected)),
      Tier(tier),
      Kind(kind),
      Expected(expected) {}

} // namespace Quandrel::Games::Vtx
