/*
 * Checks that lookups in the sprite atlases return the intended picture and that ids without one
 * get the agreed fallback. Expected values are mainly the atlas's own named sprites, so the tests
 * hold when art moves within a texture. Some atlases are read through the interfaces they
 * implement, where a default applies unless the atlas overrides it. Since a default can be
 * Sprite::None, and two of those are equal, several tests also require that a sprite is not None.
 */
#include "Domain/Challenges/ActiveChallenge.h"
#include "Game/Shots/ShotType.h"
#include "Presentation/Atlases/AdBlockConversion.h"
#include "Presentation/Atlases/AdBlockPurchased.h"
#include "Presentation/Atlases/AvatarSelect.h"
#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Atlases/CharacterSelect.h"
#include "Presentation/Atlases/CharacterUnlocked.h"
#include "Presentation/Atlases/CharacterUpgraded.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Atlases/PowerPacks.h"
#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Atlases/SeasonHeaders.h"
#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Atlases/VipPurchaseConfirmation.h"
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
        // The insertion fails when an earlier avatar has the same top-left corner, so two ids
        // mapped to one picture are caught and the second is named.
        EXPECT_TRUE(places.emplace(sticker.Rect.x, sticker.Rect.y).second) << EnumName(id);
    }

    // The id is made from a number instead of a name, and the lookup answers with the blue paddle
    // rather than with Sprite::None.
    EXPECT_EQ(atlas.GetSticker(AvatarId(95)), atlas.Sticker_Paddle_Blue());
}

TEST(Atlases, EveryRewardOfTheRoadHasAPicture) {
    const auto& atlas = Atlases::RoadToGlory::Instance;
    // Relies on the rewards being numbered without gaps from 1 to PPK_Silver_Pro. One added after
    // that is not checked until the bound is moved.
    for (int reward = 1; reward <= int(RoadReward::PPK_Silver_Pro); ++reward) {
        EXPECT_NE(atlas.GetReward(RoadReward(reward)), Sprite::None) << reward;
    }

    EXPECT_EQ(atlas.GetReward(RoadReward::Missing), Sprite::None);
}

TEST(Atlases, LookupsPickTheirSpriteOrFallBack) {
    const auto& match = Atlases::Match::Instance;
    // One picture can serve several locales, so the lookup's result is compared with the shared
    // sprite.
    EXPECT_EQ(match.Button_Attack_Text(Locale::SpanishES), match.Button_Attack_ES_PTBR());
    EXPECT_EQ(match.Button_Boost_Text(Locale::German), match.Button_Boost_EN_FR_DE());
    EXPECT_EQ(match.Scorer_NamePanel(1), match.NamePanel_Red());
    EXPECT_EQ(match.Scorer_NamePanel(0), match.NamePanel_Grey());
    // Not every event has an icon for its missions; here the lookup says so with Sprite::None
    // instead of borrowing another's.
    EXPECT_EQ(match.GetMissionNotificationIcon(SkinEventId::School), Sprite::None);

    const auto& unlocked = Atlases::CharacterUnlocked::Instance;
    EXPECT_EQ(unlocked.GetCharacter(CharacterId::Jiyu), unlocked.CharacterCard_Character_JiYu());
    // Marva has the barrier that is named after Brody, so this pairing is intended.
    EXPECT_EQ(unlocked.NewArena_Barrier(CharacterId::Marva), unlocked.NewArena_Barrier_Brody());

    const auto& upgraded = Atlases::CharacterUpgraded::Instance;
    // The flag picks a separate picture for Loop only where there is one: Flip with the same flag
    // keeps its plain icon.
    EXPECT_EQ(upgraded.GetCardShotIcon(Game::ShotType::Loop, true), upgraded.ProShot_Card_Shot_MegaLoop());
    EXPECT_EQ(upgraded.GetCardShotIcon(Game::ShotType::Flip, true), upgraded.ProShot_Card_Shot_Flip());

    const auto& home = Atlases::Home::Instance;
    EXPECT_EQ(home.GetSeasonNumber(15), home.SeasonNumber_15());
    // Season 15 is the highest number with a picture here. A 16th needs its sprite and this
    // expectation changed together.
    EXPECT_EQ(home.GetSeasonNumber(16), Sprite::None);
    EXPECT_EQ(home.GetSeasonTitle(Locale::Turkish), home.SeasonTitle_TR());
    // A locale without a title of its own gets the one marked EN, whereas a season number without
    // a picture gets none.
    EXPECT_EQ(home.GetSeasonTitle(Locale::EnglishGB), home.SeasonTitle_EN());
    EXPECT_EQ(home.LevelMeter_Fill(LeagueGroup::Pros).Right, home.LevelMeter_Fill_Right_Pro());
    EXPECT_EQ(home.GetRewardIcon(LevelReward::Ccy_Firm), home.LevelMeter_Reward_Credit());
}

TEST(Atlases, ACardDrawsEachCharactersOwnPortraitAndMarvasForTheCoach) {
    for (const ICharacterCardSprites* card : std::initializer_list<const ICharacterCardSprites*>{
             &Atlases::PowerPackOpening::Instance, &Atlases::CharacterUpgraded::Instance}) {
        // Starts afresh for each card, since the same position in two atlases is no clash.
        std::set<std::pair<float, float>> places;
        for (const CharacterId id : EnumValues<CharacterId>) {
            const Sprite portrait = card->Character(id);
            EXPECT_NE(portrait, Sprite::None) << EnumName(id);
            // The coach has no portrait of his own and would repeat Marva's place, so he is left
            // out of the comparison and checked by name below.
            if (id != CharacterId::Coach) {
                EXPECT_TRUE(places.emplace(portrait.Rect.x, portrait.Rect.y).second) << EnumName(id);
            }
        }
        EXPECT_EQ(card->Character(CharacterId::Coach), card->PowerPack_Card_Marva());
        EXPECT_EQ(card->Character(CharacterId::Jiyu), card->PowerPack_Card_JiYu());
    }
    // The opening atlas draws Cho from a sprite outside the PowerPack_Card names used above, and
    // still through the same lookup.
    EXPECT_EQ(Atlases::PowerPackOpening::Instance.Character(CharacterId::Cho),
              Atlases::PowerPackOpening::Instance.CharacterCard_Character_Cho());
}

// Read through the interfaces, as the controls read them: an atlas replaces a default only with art of its own.
TEST(Atlases, DefaultsGiveWayOnlyToArtOfTheAtlasesOwn) {
    // An atlas may fill an interface's member from a sprite with another name: the match results
    // give Glow_Starburst as the rank meter's glow, and the season pass gives SeasonPass_Lasso as
    // the challenge panel's lasso. A rarity that has no badge, such as 7, gets the Common one.
    const auto& opening = Atlases::PowerPackOpening::Instance;
    const auto& results = Atlases::MatchResults::Instance;
    const auto& home = Atlases::Home::Instance;
    const auto& seasonPass = Atlases::SeasonPass::Instance;
    const auto& inspector = Atlases::CharacterInspector::Instance;
    const auto& upgraded = Atlases::CharacterUpgraded::Instance;
    const auto& leaderboards = Atlases::Leaderboards::Instance;
    const auto& matchmaking = Atlases::Matchmaking::Instance;
    const auto& select = Atlases::CharacterSelect::Instance;
    const auto& confirmation = Atlases::VipPurchaseConfirmation::Instance;

    // What a control reads, and the atlas's own sprite, or none where the default holds.
    const std::pair<Sprite, Sprite> cases[] = {
        {static_cast<const ICurrencyTraySprites&>(opening).CurrencyTray_Cluster_Credits(),
         opening.CurrencyTray_Cluster_Credits()},
        {static_cast<const ICurrencyTraySprites&>(select).CurrencyTray_Cluster_Credits(), select.CurrencyTray_Cluster_Credits()},
        {static_cast<const ICurrencyTraySprites&>(seasonPass).CurrencyTray_Cluster_Credits(), Sprite::None},
        {static_cast<const ICurrencyTraySprites&>(results).CurrencyTray_Plus(), Sprite::None},
        {static_cast<const IPowerMeterSprites&>(opening).Sparkle(), opening.Sparkle()},
        {static_cast<const IPowerMeterSprites&>(upgraded).Sparkle(), upgraded.Sparkle()},
        {static_cast<const IPowerMeterSprites&>(inspector).Sparkle(), Sprite::None},
        {static_cast<const IRankMeterSprites&>(results).RankMeter_Glow(), results.Glow_Starburst()},
        {static_cast<const IRankMeterSprites&>(results).RankMeter_Base().Left, results.RankMeter_Base_Left()},
        {static_cast<const IRankMeterSprites&>(inspector).RankMeter_IconTrophy(), inspector.RankMeter_Icon_Trophy()},
        {static_cast<const IRankMeterSprites&>(inspector).RankMeter_Glow(), Sprite::None},
        {static_cast<const IRankMeterSprites&>(matchmaking).RankMeter_Fill().Right, Sprite::None},
        {static_cast<const IRankMeterSprites&>(select).RankMeter_RewardIcon(), Sprite::None},
        {static_cast<const IChallengePanelSprites&>(seasonPass).ChallengePanel_Icon_VIP(), seasonPass.ChallengePanel_Icon_VIP()},
        {static_cast<const IChallengePanelSprites&>(seasonPass).ChallengePanel_Lozenge().Right,
         seasonPass.ChallengePanel_Lozenge_Right()},
        {static_cast<const IChallengePanelSprites&>(seasonPass).ChallengePanel_Lasso(), seasonPass.SeasonPass_Lasso()},
        {static_cast<const IChallengePanelSprites&>(home).ChallengePanel_Icon_Video(), Sprite::None},
        {static_cast<const IProfileTraySprites&>(home).Badge_Important(), home.Badge_Important()},
        {static_cast<const IProfileTraySprites&>(seasonPass).ProfileTray_Edit(), Sprite::None},
        {static_cast<const ISeasonPassTraySprites&>(home).SeasonPass_Tier_Fill_Start(), home.SeasonPass_Tier_Fill_Start()},
        {static_cast<const ISeasonPassTraySprites&>(confirmation).SeasonPass_Tier_Fill_Start(), Sprite::None},
        {static_cast<const ISeasonBadgeSprites&>(leaderboards).SeasonBadge_15(), leaderboards.SeasonBadge_15()},
        {static_cast<const ISeasonBadgeSprites&>(matchmaking).SeasonBadge_02(), matchmaking.SeasonBadge_02()},
        {static_cast<const ICharacterSkinCardSprites&>(inspector).Card_Gradient().Center, Sprite::None},
        {static_cast<const IRarityBadgeSprites&>(upgraded).GetFor(CharacterRarity::Epic).Center, upgraded.RarityBadge_Epic_Mid()},
        {static_cast<const IRarityBadgeSprites&>(opening).GetFor(CharacterRarity(7)).Left, opening.RarityBadge_Common_Left()},
        {static_cast<const IWinStreakMeterSprites&>(opening).WinStreakMeter_Streak(), Sprite::None},
    };
    // If an atlas's member only hid the interface's instead of overriding it, the cast would reach
    // the default and the pair would differ. A failure gives the index counted from 0, so case 2
    // is the season pass's cluster of credits, where none is expected.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    }

    // Where an atlas has the art, the atlas's own member is no inherited default.
    for (const Sprite own : {opening.CurrencyTray_Cluster_Credits(), select.CurrencyTray_Cluster_Credits(), opening.Sparkle(),
                             upgraded.Sparkle(), results.RankMeter_Base_Left(), seasonPass.ChallengePanel_Icon_VIP(),
                             seasonPass.ChallengePanel_Lozenge_Right(), home.Badge_Important(), home.SeasonPass_Tier_Fill_Start(),
                             leaderboards.SeasonBadge_15(), matchmaking.SeasonBadge_02()}) {
        // The table alone cannot show this: had the atlas lost its override, both sides of a pair
        // would be the same inherited None and still agree.
        EXPECT_NE(own, Sprite::None);
    }
}

TEST(Atlases, DefaultLookupsFallBackToTheirFirstChoice) {
    const auto& matchmaking = Atlases::Matchmaking::Instance;
    EXPECT_EQ(matchmaking.GetForLeagueGroup(LeagueGroup::Golden), matchmaking.LevelCircle_Golden());
    // Group 5 is made from a number to reach the fallback, which is the Junior circle here and in
    // the home atlas below.
    EXPECT_EQ(matchmaking.GetForLeagueGroup(LeagueGroup(5)), matchmaking.LevelCircle_Junior());
    // The lookup is shared by atlases, but the art is not: this atlas gives none even for a named
    // group.
    EXPECT_EQ(Atlases::Leaderboards::Instance.GetForLeagueGroup(LeagueGroup::Pros), Sprite::None);

    const auto& home = Atlases::Home::Instance;
    EXPECT_EQ(home.LevelMeter_Circle(LeagueGroup(5)), home.LevelMeter_Circle_Junior());
    EXPECT_EQ(home.GetRewardIcon(LevelReward::Character_Marva), home.LevelMeter_Reward_Marva());
    EXPECT_EQ(home.GetRewardIcon(LevelReward::None), Sprite::None);
    // Together with the check of 16 in an earlier test this fixes both ends: a number outside the
    // range gives no picture.
    EXPECT_EQ(home.GetSeasonNumber(0), Sprite::None);

    const auto& upgraded = Atlases::CharacterUpgraded::Instance;
    EXPECT_EQ(upgraded.GetCardShotIcon(Game::ShotType::Chop, false), upgraded.ProShot_Card_Shot_Chop());
    // Smash has no card icon to give, with or without the flag's special version, so it gets the
    // same icon as Chop.
    EXPECT_EQ(upgraded.GetCardShotIcon(Game::ShotType::Smash, true), upgraded.ProShot_Card_Shot_Chop());

    for (const IInfoPanelSprites* bubble : std::initializer_list<const IInfoPanelSprites*>{
             &Atlases::AdBlockPurchased::Instance, &Atlases::Match::Instance, &Atlases::PowerPackOpening::Instance}) {
        // The set is put together from the interface's single members. Two opposite corners and
        // the centre are compared, which would show parts that were swapped.
        const Image9PatchSprites set = bubble->SpeechBubble_Bubble();
        EXPECT_EQ(set.TopLeft, bubble->SpeechBubble_TopLeft());
        EXPECT_EQ(set.MiddleCenter, bubble->SpeechBubble_MiddleCenter());
        EXPECT_EQ(set.BottomRight, bubble->SpeechBubble_BottomRight());
        // Three parts that are all None would pass the comparisons above; two corners that differ
        // rule that out.
        EXPECT_NE(set.TopLeft, set.BottomRight);
    }
}

TEST(Atlases, AChallengesIconGoesByKindThenCharacterThenId) {
    const auto& atlas = Atlases::SeasonPass::Instance;

    // The first two calls differ only in the type, so the VIP icon here shows that the type is
    // looked at before the character and the id.
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Vip, "hit_chop", CharacterId::Cho), atlas.ChallengePanel_Icon_VIP());
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Standard, "hit_chop", CharacterId::Cho), atlas.ChallengePanel_Icon_Cho());
    // The coach has no icon among the characters, so the search goes on to the id, and "hit_chop"
    // gives the Chop icon.
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Standard, "hit_chop", CharacterId::Coach), atlas.ChallengePanel_Icon_Chop());
    // With no character and an unknown id nothing is left to go by, and the Perfects icon is the
    // last resort.
    EXPECT_EQ(atlas.GetIcon(ChallengeType::Standard, "unheard_of", std::nullopt), atlas.ChallengePanel_Icon_Perfects());
}

TEST(Atlases, SetsHoldTheirPartsInPlace) {
    const auto& offer = Atlases::AdBlockConversion::Instance;
    const Image9PatchSprites frame = offer.InfinityPanel();
    EXPECT_EQ(frame.TopLeft, offer.Infinity_Active_TopLeft());
    // This frame has no middle part, and its place in the set must stay empty rather than be
    // filled by a neighbour.
    EXPECT_EQ(frame.MiddleCenter, Sprite::None);
    EXPECT_EQ(frame.BottomCenter, offer.Infinity_Active_BotMid());

    const Image3PatchSprites band = Atlases::Match::Instance.UmpireMessaging_Halftone();
    // The centre is a single pixel from the left part's top row, 4 short of its right edge. For a
    // left part at x 10 and 20 wide that is x 26, and stretching it gives an even band.
    EXPECT_EQ(band.Center, Sprite(band.Left.Rect.x + band.Left.Rect.width - 4, band.Left.Rect.y, 1, 1));
}

TEST(Atlases, PicturesInOtherTexturesLieWhereTheScreensExpectThem) {
    // The two sprites belong to different textures but must have equal rectangles, so that a
    // screen can show either picture in the same way.
    EXPECT_EQ(Atlases::Home_Season07::Instance.SeasonHeader_07(), Atlases::Home::Instance.SeasonPass_Header());
    EXPECT_EQ(Atlases::Header15::Instance.Header_15(), Atlases::SeasonPass::Instance.SeasonHeader());

    const IPowerPackOpeningSprites& silver = Atlases::PowerPackOpening_Silver::Instance;
    // Given in numbers, because there is no second sprite to compare with. Reading through the
    // interface also proves that the silver atlas answers with its own place for the pack.
    EXPECT_EQ(silver.PowerPack(), Sprite(2, 400, 199, 289));
}

} // namespace

} // namespace Quandrel::Games::Vtx
