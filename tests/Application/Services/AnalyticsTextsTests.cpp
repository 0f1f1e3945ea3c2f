#include "Application/Analytics/AnalyticsTexts.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Challenges/ActiveChallenge.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {
namespace {

// Each enumerator's text is made once and then read again, so every value is asked twice.
template <class Enum>
void ExpectTexts(std::initializer_list<std::pair<Enum, std::string_view>> cases) {
    for (int round = 0; round < 2; ++round) {
        for (const auto& [value, text] : cases) {
            EXPECT_EQ(AnalyticsText(value), text) << "round " << round;
        }
    }
}

// The first and last of each enumeration catch a text read from its neighbour's place, and a value without a name reads
// as its number.
TEST(AnalyticsTextsTest, EnumeratorsReadAsTheirSnakeOrLowerCaseNamesAsOftenAsTheyAreAsked) {
    ExpectTexts<ChallengeStatus>({{ChallengeStatus::None, "none"},
                                  {ChallengeStatus::PendingCollection, "pending_collection"},
                                  {ChallengeStatus::Collected, "collected"}});
    ExpectTexts<SpendProfile>({{SpendProfile::Unknown, "unknown"},
                               {SpendProfile::VeryUnlikely, "very_unlikely"},
                               {SpendProfile::HighValue, "high_value"},
                               {static_cast<SpendProfile>(150), "150"}});
    ExpectTexts<OnboardingStep>({{OnboardingStep::TutorialStart, "tutorial_start"},
                                 {OnboardingStep::Stage3_Intro, "stage3_intro"},
                                 {OnboardingStep::FirstMatchWin, "first_match_win"}});
    ExpectTexts<CharacterId>({{CharacterId::Coach, "coach"}, {CharacterId::Cho, "cho"}});
    ExpectTexts<SkinEventId>({{SkinEventId::Halloween, "halloween"}});
}

} // namespace
} // namespace Quandrel::Games::Vtx
