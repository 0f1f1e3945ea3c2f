/*
 * Gives separate exception types to the domain's failures, under one base, so that a caller can
 * catch a single kind or all of them. Most carry the values that identify the failed request.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Quandrel.Core/Errors/Exceptions.h"

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// Root of the broken preconditions that callers handle by kind.
class QdDomainException : public QdException {
public:
    using QdException::QdException;
};

class ActiveChallengeNotFoundException : public QdDomainException {
public:
    explicit ActiveChallengeNotFoundException(std::string_view challengeId);

    // An owned copy, since the exception can outlive the view that its constructor received.
    std::string ChallengeId;
};

class CharacterNotFoundException : public QdDomainException {
public:
    explicit CharacterNotFoundException(Vtx::CharacterId characterId);

    // The field has the same name as its type, which is why the type is written with its
    // namespace.
    Vtx::CharacterId CharacterId;
};

class InsufficientPowerPointsException : public QdDomainException {
public:
    InsufficientPowerPointsException(const std::string& message, int required, int available);

    int Required;
    int Available;
};

class PendingSeasonBonusRewardNotFoundException : public QdDomainException {
public:
    PendingSeasonBonusRewardNotFoundException();
};

class PendingSeasonRewardNotFoundException : public QdDomainException {
public:
    PendingSeasonRewardNotFoundException(int tier, SeasonRewardKind kind);

    int Tier;
    SeasonRewardKind Kind;
};

// Inherits the base constructors and adds no fields, so the details have to go into the message.
class ProductPurchaseRestrictedException : public QdDomainException {
public:
    using QdDomainException::QdDomainException;
};

class UnexpectedSeasonRewardTypeException : public QdDomainException {
public:
    UnexpectedSeasonRewardTypeException(int tier, SeasonRewardKind kind, std::string_view expected);

    int Tier;
    SeasonRewardKind Kind;
    std::string Expected; ///< Name of the reward type that the caller asked for.
};

} // namespace Quandrel::Games::Vtx
