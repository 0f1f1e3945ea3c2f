#pragma once

#include "Core/Ids.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/ProgressFraction.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One daily or season challenge, as its panel shows it.
struct ChallengePanelModel {
    enum class State { InProgress, ReadyToCollect, Done };

    std::optional<int> Cost; ///< Gems to unlock it.
    std::optional<std::string> RemarkT9NId;
    std::string Id;
    bool IsLocked = false;
    int Progress = 0;
    std::optional<CharacterId> RequiredCharId;
    State Status = State::InProgress;
    int Target = 0;
    std::vector<std::string> TitleArgs;
    std::string TitleT9NId;
    int Tokens = 0;
    ChallengeType Type = ChallengeType::Standard;

    float ProgressPct() const { return ProgressFraction(Progress, Target); }
};

/// Words the player's challenges and puts them in the order in which they are listed.
class ChallengePanelModelBuilder final : public ModelBuilder {
public:
    static bool IsTitlePlural(std::string_view challengeId, int targetCount);
    static std::string GetTitleT9NId(const std::string& challengeId, int targetCount);

    ChallengePanelModel Build(const ActiveChallenge& challenge) const;
    /// By slot, with a sixth challenge in fourth place. A set that lacks a slot is logged and keeps its order.
    std::vector<ChallengePanelModel> Build_Daily(std::span<const ActiveChallenge> challenges) const;
    /// In the order given.
    std::vector<ChallengePanelModel> Build_Season(std::span<const ActiveChallenge> challenges) const;

private:
    std::vector<std::string> TitleArgs(const ActiveChallenge& challenge) const;
};

using IChallengePanelModelBuilder = ChallengePanelModelBuilder;

} // namespace Quandrel::Games::Vtx
