#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

/// What the game service issues when a match is requested, and wants back with its result.
class MatchToken {
public:
    /// Throws std::invalid_argument for a blank text.
    static MatchToken From(std::string value) {
        if (value.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
            throw std::invalid_argument("MatchToken cannot be empty.");
        }
        return MatchToken(std::move(value));
    }

    const std::string& Value() const { return value; }
    std::string ToString() const { return value; }

    bool operator==(const MatchToken&) const = default;

private:
    explicit MatchToken(std::string value) : value(std::move(value)) {}

    std::string value;
};

/// A match that the game service knows of. Its report writes the outcome here, where the results screen finds it.
class RemoteMatchContext : public Object {
public:
    explicit RemoteMatchContext(Vtx::MatchToken token) : token(std::move(token)) {}

    const Vtx::MatchToken& MatchToken() const { return token; }
    bool HasUpdateFailed() const { return hasUpdateFailed; }
    const std::optional<LeaderboardUpdate>& TryGetLeaderboardUpdate() const { return update; }

    void UpdateLeaderboard(const LeaderboardUpdate& awarded) { update = awarded; }
    void UpdateFailed() { hasUpdateFailed = true; }

private:
    Vtx::MatchToken token;
    std::optional<LeaderboardUpdate> update;
    bool hasUpdateFailed = false;
};

/// Keeps the context of the current match from its request to its results screen. Its getters give null without one.
class RemoteMatchContextStore : public Object {
public:
    void Store(Ref<RemoteMatchContext> newContext) { context = std::move(newContext); }
    Ref<RemoteMatchContext> TryGet() const { return context; }
    Ref<RemoteMatchContext> TryConsume() { return std::exchange(context, nullptr); }
    Ref<RemoteMatchContext> Consume() { return TryConsume(); }
    void Clear() { context = nullptr; }

private:
    Ref<RemoteMatchContext> context;
};

} // namespace Quandrel::Games::Vtx
