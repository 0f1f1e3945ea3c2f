#include "Domain/Challenges/ActiveChallenge.h"
#include "Game/Shots/ShotType.h"
#include "Presentation/Atlases/AdBlockConversion.h"
#include "Presentation/Atlases/AvatarSelect.h"
#include "Presentation/Atlases/CharacterUnlocked.h"
#include "Presentation/Atlases/CharacterUpgraded.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Atlases/PowerPacks.h"
#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Atlases/SeasonHeaders.h"
#include "Presentation/Atlases/SeasonPass.h"
#include "Quandrel.Core/Text/Enum.h"

#include <gtest/gtest.h>

#include <set>

namespace Quandrel::Games::Vtx {

namespace {

TEST(Atlases, EveryAvatarHasAStickerOfItsOwn) {
    const auto& atlas = Atlases::AvatarSelect::Instance;
    std::set<std::pair<float, float>> places;
    for (const AvatarId id : EnumValues<AvatarId>) {
        const Sprite sticker = atlas.GetSticker(id);
        EXPECT_EQ(sticker.Size(), Engine::Vector2(64, 64));
        EXPECT_TRUE(places.emplace(sticker.Rect.x, sticker.Rect.y).second) << EnumName(id);
    }

    EXPECT_EQ(atlas.GetSticker(AvatarId(95)), atlas.Sticker_Paddle_Blue());
}

TEST(Atlases, EveryRewardOfTheRoadHasAPicture) {
    const auto& atlas = Atlases::RoadToGlory::Instance;
    for (int reward = 1; reward <= int(RoadReward::PPK_Silver_Pro); ++reward) {
        EXPECT_NE(atlas.GetReward(RoadReward(reward)), Sprite::None) << reward;
    }

    EXPECT_EQ(atlas.GetReward(RoadReward::Missing), Sprite::None);
}

TEST(Atlases, LookupsPickTheirSpriteOrFallBack) {
    const auto& match = Atlases::Match::Instance;
    EXPECT_EQ(match.Button_Attack_Text(Locale::SpanishES), match.Button_Attack_ES_PTBR());
    EXPECT_EQ(match.Button_Boost_Text(Locale::German), match.Button_Boost_EN_FR_DE());
    EXPECT_EQ(match.Scorer_NamePanel(1), match.NamePanel_Red());
    EXPECT_EQ(match.Scorer_NamePanel(0), match.NamePanel_Grey());
    EXPECT_EQ(match.GetMissionNotificationIcon(SkinEventId::School), Sprite::None);

    const auto& unlocked = Atlases::CharacterUnlocked::Instance;
    EXPECT_EQ(unlocked.GetCharacter(CharacterId::Jiyu), unlocked.CharacterCard_Character_JiYu());
    EXPECT_EQ(unlocked.NewArena_Barrier(CharacterId::Marva), unlocked.NewArena_Barrier_Brody());

    const auto& upgraded = Atlases::CharacterUpgraded::Instance;
    EXPECT_EQ(upgraded.GetCardShotIcon(Game::ShotType::Loop, true), upgraded.ProShot_Card_Shot_MegaLoop());
    EXPECT_EQ(upgraded.GetCardShotIcon(Game::ShotType::Flip, true), upgraded.ProShot_Card_Shot_Flip());

    const auto& home = Atlases::Home::Instance;
    EXPECT_EQ(home.GetSeasonNumber(15), home.SeasonNumber_15());
    EXPECT_EQ(home.GetSeasonNumber(16), Sprite::None);
    EXPECT_EQ(home.GetSeasonTitle(Locale::Turkish), home.SeasonTitle_TR());
    EXPECT_EQ(home.GetSeasonTitle(Locale::EnglishGB), home.SeasonTitle_EN());
    EXPECT_EQ(home.LevelMeter_Fill(LeagueGroup::Pros).Right, home.LevelMeter_Fill_Right_Pro());
    EXPECT_EQ(home.GetRewardIcon(LevelReward::Ccy_Firm), home.LevelMeter_Reward_Credit());
}

TEST(Atlases, AChallengesIconGoesByKindThenCharacterThenId) {
    const auto& atlas = Atlases::SeasonPass::Instance;

    EXPECT_EQ(atlas.GetIcon(ChallengeType::Vip, "hit_chop", CharacterId::Cho), atlas.ChallengePanel_Icon_VIP());
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Standard, "hit_chop", CharacterId::Cho), atlas.ChallengePanel_Icon_Cho());
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Standard, "hit_chop", CharacterId::Coach), atlas.ChallengePanel_Icon_Chop());
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Standard, "unheard_of", std::nullopt), atlas.ChallengePanel_Icon_Perfects());
}

TEST(Atlases, SetsHoldTheirPartsInPlace) {
    const auto& offer = Atlases::AdBlockConversion::Instance;
    const Image9PatchSprites frame = offer.InfinityPanel();
    EXPECT_EQ(frame.TopLeft, offer.Infinity_Active_TopLeft());
    EXPECT_EQ(frame.MiddleCenter, Sprite::None);
    EXPECT_EQ(frame.BottomCenter, offer.Infinity_Active_BotMid());

    const Image3PatchSprites band = Atlases::Match::Instance.UmpireMessaging_Halftone();
    EXPECT_EQ(band.Center, Sprite(band.Left.Rect.x + band.Left.Rect.width - 4, band.Left.Rect.y, 1, 1));
}

TEST(Atlases, PicturesInOtherTexturesLieWhereTheScreensExpectThem) {
    EXPECT_EQ(Atlases::Home_Season07::Instance.SeasonHeader_07(), Atlases::Home::Instance.SeasonPass_Header());
    EXPECT_EQ(Atlases::Header15::Instance.Header_15(), Atlases::SeasonPass::Instance.SeasonHeader());

    const IPowerPackOpeningSprites& silver = Atlases::PowerPackOpening_Silver::Instance;
    EXPECT_EQ(silver.PowerPack(), Sprite(2, 400, 199, 289));
}

} // namespace

} // namespace Quandrel::Games::Vtx
