#include "Presentation/Game/MatchModel.h"
#include "Presentation/Game/MatchNotifications.h"
#include "Presentation/Support/FrameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx {

namespace {

using MatchNotificationsTest = FrameTest;

// Keeps two separate lists: Shown for calls that put up or reset a tag, and Ahead for texts that
// were merely asked for. A test can thus tell preparing from showing.
struct RecordingMissions final : IMissionNotifications {
    std::vector<std::string> Shown;

    void MissionCompleted(const MissionNotificationUpdate& update) override { Note("completed", update); }
    void MissionProgressed(const MissionNotificationUpdate& update) override { Note("progressed", update); }
    void StreakCompleted(const MissionNotificationUpdate& update) override { Note("streak completed", update); }
    void StreakProgressed(const MissionNotificationUpdate& update) override { Note("streak", update); }
    void StreakReset() override { Shown.push_back("streak reset"); }
    std::vector<TextAhead> TextsAhead(const MissionNotificationUpdate& update) const override {
        Ahead.push_back(fmt::format("{} {}/{}", update.Text.ToString(), update.Progress, update.Target));
        // No texts are needed, as the tests look at which updates were asked about and not at the
        // result.
        return {};
    }

    // Mutable because TextsAhead is const and still has to record its call.
    mutable std::vector<std::string> Ahead;

    void Note(std::string_view kind, const MissionNotificationUpdate& update) {
        // Notes whether an icon came with the update, not which one.
        Shown.push_back(fmt::format("{} {}/{}{}", kind, update.Progress, update.Target, update.Icon ? " with icon" : ""));
    }
};

TEST_F(MatchNotificationsTest, EachKindOfProgressGetsItsOwnTag) {
    MatchModel model;
    // Set before the notifications are made from the model; the pickups below are expected to
    // carry an icon.
    model.SkinEventId = SkinEventId::Winter;
    const auto missions = Make<RecordingMissions>();
    const auto notifications = Make<MatchNotifications>(missions, model);

    for (const char* challengeId : {"hit_smash", "hit_perfect_streak"}) {
        notifications->ChallengeProgressed({challengeId, 1, 2});
        // A reset matters to the streak alone: for "hit_smash" it leaves no entry, so that
        // challenge gives two entries, the streak gives three and the pickups add two, seven in
        // all.
        notifications->ChallengeReset({challengeId, 0, 2});
        notifications->ChallengeCompleted({challengeId, 2, 2});
    }
    notifications->PickupCollected(4, 5);
    notifications->HatCollected(3, 3);

    EXPECT_THAT(missions->Shown,
                testing::ElementsAre("progressed 1/2", "completed 2/2", "streak 1/2", "streak reset", "streak completed 2/2",
                                     "progressed 4/5 with icon", "completed 3/3 with icon"));
}

/// Only a challenge that a match can still move on shows a tag in it, and one that is also of the season shows one tag.
TEST_F(MatchNotificationsTest, TheTagsAheadAreThoseOfTheNextCountOfEachOpenChallenge) {
    MatchModel model;
    model.FirstTo = 7;
    // The text ahead is for the next count: 2 of 5 becomes "3/5" and 0 of 1 becomes "1/1". The
    // third is already waiting for collection and the fourth isn't played for in a match, so
    // neither is asked about.
    model.DailyChallenges = {{.Id = "hit_smash", .Status = ChallengeStatus::InProgress, .Count = 2, .Target = 5},
                             {.Id = "win_match_clean", .Count = 0, .Target = 1},
                             {.Id = "hit_loop", .Status = ChallengeStatus::PendingCollection, .Count = 5, .Target = 5},
                             {.Id = "earn_boost", .Count = 0, .Target = 3, .InMatch = false}};
    // The season's "hit_smash" is also a daily challenge and is asked about once; the streak is
    // new and adds "1/10". FirstTo fills in the 7 of "Win 7-0".
    model.SeasonChallenges = {{.Id = "hit_smash", .Status = ChallengeStatus::InProgress, .Count = 2, .Target = 5},
                              {.Id = "hit_perfect_streak", .Count = 0, .Target = 10}};
    const auto missions = Make<RecordingMissions>();
    const auto notifications = Make<MatchNotifications>(missions, model);

    notifications->TextsAhead();

    EXPECT_THAT(missions->Ahead, testing::ElementsAre("Hit smashes 3/5", "Win 7-0 1/1", "Perfect streak 1/10"));
    // Asking ahead must not put up a tag.
    EXPECT_THAT(missions->Shown, testing::IsEmpty());
}

} // namespace

} // namespace Quandrel::Games::Vtx
