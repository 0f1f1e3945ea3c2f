/*
 * Builds the match that the tutorial plays: the player's name, avatar and selected character
 * against the coach, with both characters' stats set to flat low values. The builder reads the
 * profile and the texts, fills a match model and wraps it with the sign-in flag and return target,
 * which pass through unchanged.
 */
#include "Presentation/Tutorial/TutorialModel.h"

#include "Domain/Profile/UserProfile.h"
#include "Presentation/Texts/T.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Twice the coach's value, so the pupil has 0.1 wherever the coach has 0.05.
constexpr float PupilStat = 0.1f;
constexpr float CoachStat = 0.05f;
constexpr int PointsToWin = 5;

/// A character without special shots, equally weak in everything.
Game::Character Create_GameCharacter(std::string name, CharacterId characterId, float stat) {
    // The one value fills all three arguments of each stat: for the pupil, every stat is created
    // from 0.1, 0.1, 0.1.
    return {.Id = characterId,
            .Name = std::move(name),
            .Backspin = Game::CharStat::Create_Backspin(stat, stat, stat),
            .Stamina = Game::CharStat::Create_Stamina(stat, stat, stat),
            .SmashPower = Game::CharStat::Create_SmashPower(stat, stat, stat),
            .Tactics = Game::CharStat::Create_Tactics(stat, stat, stat),
            .Topspin = Game::CharStat::Create_Topspin(stat, stat, stat)};
}

} // namespace

TutorialModel TutorialModelBuilder::Build(TutorialReturnTarget returnTarget, bool allowSignIn) const {
    const Ref<UserProfile> profile = Profile();
    const Character& selected = profile->SelectedCharacter().Character();

    MatchModel match;
    // Only the name and id come from the selected character; stats, skin, level, league group and
    // rank are fixed, whatever the player has reached.
    match.Player1 = {.Name = profile->Name(),
                     .Number = 1,
                     .AvatarId = profile->SelectedAvatar(),
                     .Character = Create_GameCharacter(selected.Name, selected.Id, PupilStat),
                     .SkinId = SkinId::Default,
                     .Kind = Game::HumanPlayer{.LevelNum = 1, .LeagueGroup = LeagueGroup::Juniors, .RankNum = 1}};
    match.Player2 = {.Name = Texts().Get(T::meta_characters_names(CharacterId::Coach)).ToString(),
                     .Number = 2,
                     .AvatarId = AvatarId::Paddle_Blue,
                     .Character = Create_GameCharacter("Coach", CharacterId::Coach, CoachStat),
                     .SkinId = SkinId::Default,
                     .Kind = Game::BotPlayer{}};
    match.ArenaId = ArenaId::Coach;
    match.BotType = BotType::Ftue;
    match.FirstTo = PointsToWin;
    match.GuidanceEnabled = true;

    return {.AllowSignIn = allowSignIn, .Match = std::move(match), .ReturnTarget = returnTarget};
}

} // namespace Quandrel::Games::Vtx
