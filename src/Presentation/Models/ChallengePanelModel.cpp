/*
 * Turns active challenges into the models their panels show. Build makes one model, picking the
 * title's text id and its arguments by the same plural test. Build_Daily and Build_Season call it
 * for a whole list, the first by slot and the second in the order given, and the second is also
 * the fallback of the first.
 */
#include "Presentation/Models/ChallengePanelModel.h"

#include "Application/UseCases/MatchRequest.h"
#include "Presentation/Texts/T.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <algorithm>
#include <stdexcept>

namespace Quandrel::Games::Vtx {
namespace {

ChallengePanelModel::State StateOf(ChallengeStatus status) {
    switch (status) {
    case ChallengeStatus::Collected: return ChallengePanelModel::State::Done;
    case ChallengeStatus::PendingCollection: return ChallengePanelModel::State::ReadyToCollect;
    // Any status other than the two above, a newly added one included, shows as in progress.
    default: return ChallengePanelModel::State::InProgress;
    }
}

// The reference points into the caller's span, so it lasts only as long as that storage. If two
// challenges share a slot, the first is found.
const ActiveChallenge& InSlot(std::span<const ActiveChallenge> challenges, int slot) {
    const auto found = std::ranges::find(challenges, slot, &ActiveChallenge::Slot);
    if (found == challenges.end()) {
        throw std::out_of_range("There is no challenge in slot " + std::to_string(slot) + ".");
    }
    return *found;
}

} // namespace

bool ChallengePanelModelBuilder::IsTitlePlural(std::string_view challengeId, int targetCount) {
    // The two streak challenges are worded in the plural even for a target of 1.
    return targetCount > 1 || challengeId == "hit_perfect_streak" || challengeId == "play_match_error_free_streak";
}

std::string ChallengePanelModelBuilder::GetTitleT9NId(const std::string& challengeId, int targetCount) {
    return IsTitlePlural(challengeId, targetCount) ? T::meta_challenges_titles_plural(challengeId)
                                                   : T::meta_challenges_titles_singular(challengeId);
}

ChallengePanelModel ChallengePanelModelBuilder::Build(const ActiveChallenge& challenge) const {
    ChallengePanelModel model{
        .Id = challenge.Id,
        .IsLocked = challenge.IsLocked,
        .Progress = challenge.Count,
        .RequiredCharId = challenge.RequiredCharId,
        .Status = StateOf(challenge.Status),
        .Target = challenge.Target,
        .TitleArgs = TitleArgs(challenge),
        .TitleT9NId = GetTitleT9NId(challenge.Id, challenge.Target),
        .Tokens = challenge.RewardTokenCount,
        .Type = challenge.Type,
    };

    if (challenge.Cost) {
        model.Cost = challenge.Cost->Amount;
    }
    if (challenge.Type == ChallengeType::RewardAd) {
        model.RemarkT9NId = "screens.seasonPass.challenges.rewardAd.remark";
    }
    return model;
}

std::vector<ChallengePanelModel> ChallengePanelModelBuilder::Build_Daily(std::span<const ActiveChallenge> challenges) const {
    // Six challenges are listed by slots 1, 2, 3, 6, 4, 5; any other count looks for slots 1 to 5,
    // so four challenges end in the catch below.
    const std::vector<int> slots = challenges.size() == 6 ? std::vector{1, 2, 3, 6, 4, 5} : std::vector{1, 2, 3, 4, 5};

    try {
        return ToArrayOf(slots, [&](int slot) { return Build(InSlot(challenges, slot)); });
    } catch (...) {
        QdLog::Error("Unable to Build_Daily.", std::current_exception());
        return Build_Season(challenges);
    }
}

std::vector<ChallengePanelModel> ChallengePanelModelBuilder::Build_Season(std::span<const ActiveChallenge> challenges) const {
    return ToArrayOf(challenges, [this](const ActiveChallenge& challenge) { return Build(challenge); });
}

std::vector<std::string> ChallengePanelModelBuilder::TitleArgs(const ActiveChallenge& challenge) const {
    std::vector<std::string> args;
    // The target comes first, and only with a plural title, so later arguments shift:
    // win_match_clean with target 3 yields the target and then the match length, but with target 1
    // the match length alone.
    if (IsTitlePlural(challenge.Id, challenge.Target)) {
        args.push_back(std::to_string(challenge.Target));
    }

    if (challenge.Id == "win_match_clean") {
        args.push_back(std::to_string(Use<AppRequestsMatchFirstTo>()->Execute()));
    } else if (challenge.Id == "win_match_as") {
        const auto& character = challenge.RequiredCharId;
        // An empty string holds the argument's place when no character is set.
        args.push_back(character ? Texts().Get(T::meta_characters_names(*character)).ToString() : "");
    }
    return args;
}

} // namespace Quandrel::Games::Vtx
