/*
 * Sorts what happens in a match into streak and mission notifications and finds the text for each.
 * The constructor copies out of the model whatever the texts depend on and works out the next step
 * of the open challenges, so the model isn't read again. Challenge updates pass through Describe,
 * which words a challenge once and caches the result; pickups and hats pass through Collected,
 * which adds an icon. TextsAhead runs the foreseen updates through the same Describe, so it also
 * fills the cache that later updates read.
 */
#include "Presentation/Game/MatchNotifications.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Game/MatchModel.h"
#include "Presentation/Texts/T.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// The streak has calls of its own on the missions, so each challenge handler asks this first.
bool IsStreak(const Game::ChallengeProgressUpdate& update) {
    return update.ChallengeId == "hit_perfect_streak";
}

/// A challenge that is both daily and of the season moves on once.
std::vector<Game::ChallengeProgressUpdate> NextUpdatesOf(const MatchModel& model) {
    std::vector<Game::ChallengeProgressUpdate> updates;
    for (const auto* challenges : {&model.DailyChallenges, &model.SeasonChallenges}) {
        for (const ActiveChallenge& challenge : *challenges) {
            // A challenge counts only if it runs in the match and can still move. The search by id
            // keeps the first entry: for an id in both lists that is the daily one, as that list
            // is walked first.
            if (challenge.InMatch && challenge.CanProgress() &&
                std::ranges::find(updates, challenge.Id, &Game::ChallengeProgressUpdate::ChallengeId) == updates.end()) {
                // Foresees a single step: a challenge at 2 of 5 gives progress 3, target 5.
                updates.push_back({.ChallengeId = challenge.Id, .Progress = challenge.Count + 1, .Target = challenge.Target});
            }
        }
    }
    return updates;
}

} // namespace

MatchNotifications::MatchNotifications(Ref<IMissionNotifications> missions, const MatchModel& model)
    : missions(std::move(missions)),
      firstTo(model.FirstTo),
      playAs(model.Player1.Character.Id),
      skinEventId(model.SkinEventId),
      nextUpdates(NextUpdatesOf(model)) {}

std::vector<TextAhead> MatchNotifications::TextsAhead() {
    std::vector<TextAhead> texts;
    for (const Game::ChallengeProgressUpdate& update : nextUpdates) {
        std::ranges::move(missions->TextsAhead(Describe(update)), std::back_inserter(texts));
    }
    return texts;
}

void MatchNotifications::ChallengeCompleted(const Game::ChallengeProgressUpdate& update) {
    if (IsStreak(update)) {
        missions->StreakCompleted(Describe(update));
    } else {
        missions->MissionCompleted(Describe(update));
    }
}

void MatchNotifications::ChallengeProgressed(const Game::ChallengeProgressUpdate& update) {
    if (IsStreak(update)) {
        missions->StreakProgressed(Describe(update));
    } else {
        missions->MissionProgressed(Describe(update));
    }
}

void MatchNotifications::ChallengeReset(const Game::ChallengeProgressUpdate& update) {
    if (IsStreak(update)) {
        missions->StreakReset();
    }
}

// Not const, because the first call for an id fills the cache. The id alone can be the key, since
// the text's other inputs, firstTo and playAs, are set once in the constructor.
MissionNotificationUpdate MatchNotifications::Describe(const Game::ChallengeProgressUpdate& update) {
    if (!textCache.contains(update.ChallengeId)) {
        textCache[update.ChallengeId] = GetChallengeNotificationText(update.ChallengeId);
    }
    return {.Progress = update.Progress, .Target = update.Target, .Text = textCache[update.ChallengeId]};
}

Text MatchNotifications::GetChallengeNotificationText(const std::string& challengeId) const {
    TextProvider& texts = Control::Texts();
    const std::string textId = T::meta_challenges_titles_notification(challengeId);
    // Two ids take a value into their text: this one the name of the character played,
    // win_match_clean the score to reach, so 7 if firstTo is 7. The rest are looked up as they
    // stand.
    if (challengeId == "win_match_as") {
        return texts.Format(textId, texts.Get(T::meta_characters_names(playAs)));
    }
    return challengeId == "win_match_clean" ? texts.Format(textId, firstTo) : texts.Get(textId);
}

void MatchNotifications::PickupCollected(int progress, int target) {
    Collected(progress, target, T::match_notifications_skinEvents(skinEventId),
              Atlases::Match::Instance.GetMissionNotificationIcon(skinEventId));
}

void MatchNotifications::HatCollected(int progress, int target) {
    Collected(progress, target, "match.notifications.welcomeParty",
              Atlases::Match::Instance.MissionNotification_Icon_WelcomeParty());
}

void MatchNotifications::Collected(int progress, int target, const std::string& textId, const Sprite& icon) {
    const MissionNotificationUpdate update{.Progress = progress,
                                           .Target = target,
                                           .Text = Control::Texts().Get(textId),
                                           .Icon = {{.Offset = {-77, 2.3f}, .Sprite = icon}}};
    // Challenge events say by their name whether they complete; these counts don't, so the update
    // itself is asked.
    if (update.IsComplete()) {
        missions->MissionCompleted(update);
    } else {
        missions->MissionProgressed(update);
    }
}

} // namespace Quandrel::Games::Vtx
