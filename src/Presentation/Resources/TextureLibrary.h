/*
 * Gives each texture a method, so that callers need not spell a path, and fetches it through one
 * shared loader. Two base methods do the loading: one takes the path as it is, the other treats it
 * as a folder and adds a double-resolution file named after it. Methods without arguments pass a
 * fixed path to one of the two, while those with an id, type or season number build the path
 * first. Choosing the wrong base method changes both the file looked for and the scale it is
 * loaded at.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Quandrel.Games.Core.Engine/Rendering/TextureLoader.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// Knows the path of every texture. It holds none: whoever draws a texture retains it.
class TextureLibrary final : public virtual Object {
public:
    explicit TextureLibrary(Ref<TextureLoader> loader) : loader(std::move(loader)) {}

    /// The texture at exactly that path, at one pixel per unit.
    Ref<QdTexture> FromEngineResource(const std::string& filePath) const;

    /// The double-resolution texture in the folder of that path.
    Ref<QdTexture> FromEngineResource_Scaled(const std::string& filePath) const;

    // An unknown arena is the coach's hall.
    Ref<QdTexture> Arena_Backdrop(ArenaId arenaId) const;
    // Backdrop, floor, net and table lie in separate folders under the same arena name, so a new
    // arena needs a file in each of the four.
    Ref<QdTexture> Arena_Floor(ArenaId arenaId) const;
    Ref<QdTexture> Arena_Net(ArenaId arenaId) const;
    Ref<QdTexture> Arena_Table(ArenaId arenaId) const;

    // Brody stands in for a character without such a picture, and the default skin for one that a character lacks.
    Ref<QdTexture> Character_FullBody(CharacterId characterId, SkinId skinId) const;
    // Takes no skin, as a home ground has one picture per character whatever the outfit.
    Ref<QdTexture> Character_HomeGround(CharacterId characterId) const;
    // Unlike the full body, this has a picture of the coach, used unless the skin is a costume.
    Ref<QdTexture> Character_MatchScorer(CharacterId characterId, SkinId skinId) const;
    // The coach has a picture here too, and any other character outside the players becomes Brody.
    Ref<QdTexture> Vip_Conversion_Character(CharacterId id) const;

    // The id's name is the file's name, so a new avatar needs a file spelled exactly like its
    // enumerator.
    Ref<QdTexture> Avatar(AvatarId id) const;
    // Types other than PP02, PP03 and PP04 show the classic pack.
    Ref<QdTexture> PowerPackOpening_PowerPack(PowerPackType type) const;

    // The season number is not checked against the seasons that have pictures. A new season needs
    // a file for each of these five methods, with its number padded to two digits.
    Ref<QdTexture> Home_Season(int seasonNum) const;
    Ref<QdTexture> SeasonAnnouncement_Header(int seasonNum) const;
    Ref<QdTexture> SeasonBadgeUnlocked_Badge(int seasonNum) const;
    Ref<QdTexture> SeasonPass_Header(int seasonNum) const;
    // Shares its file name with SeasonBadgeUnlocked_Badge but lies under the season pass folder,
    // so the two are separate pictures and replacing one leaves the other as it was.
    Ref<QdTexture> SeasonPass_Reward_Badge(int seasonNum) const;

    // The atlases of the screens.
    Ref<QdTexture> AccountFound() const { return FromEngineResource_Scaled("Textures/AccountFound"); }
    // The folder's name is repeated for the file, giving
    // "Textures/AdBlockConversion/AdBlockConversion@2x". The same holds for all the atlases in
    // this group.
    Ref<QdTexture> AdBlockConversion() const { return FromEngineResource_Scaled("Textures/AdBlockConversion"); }
    Ref<QdTexture> AdBlockPurchased() const { return FromEngineResource_Scaled("Textures/AdBlockPurchased"); }
    Ref<QdTexture> AvatarSelect() const { return FromEngineResource_Scaled("Textures/AvatarSelect"); }
    // The underscore belongs to the name and marks no subfolder: the file is
    // "Textures/Button_SignIn/Button_SignIn@2x".
    Ref<QdTexture> Button_SignIn() const { return FromEngineResource_Scaled("Textures/Button_SignIn"); }
    Ref<QdTexture> ChangeName() const { return FromEngineResource_Scaled("Textures/ChangeName"); }
    Ref<QdTexture> CharacterInspector() const { return FromEngineResource_Scaled("Textures/CharacterInspector"); }
    Ref<QdTexture> CharacterSelect() const { return FromEngineResource_Scaled("Textures/CharacterSelect"); }
    Ref<QdTexture> CharacterUnlocked() const { return FromEngineResource_Scaled("Textures/CharacterUnlocked"); }
    Ref<QdTexture> CharacterUpgraded() const { return FromEngineResource_Scaled("Textures/CharacterUpgraded"); }
    Ref<QdTexture> FreeGift() const { return FromEngineResource_Scaled("Textures/FreeGift"); }
    // The season pictures and two single-resolution backgrounds lie below this same folder, so
    // moving it affects their paths as well.
    Ref<QdTexture> Home() const { return FromEngineResource_Scaled("Textures/Home"); }
    Ref<QdTexture> Leaderboards() const { return FromEngineResource_Scaled("Textures/Leaderboards"); }
    Ref<QdTexture> LeagueUnlocked() const { return FromEngineResource_Scaled("Textures/LeagueUnlocked"); }
    Ref<QdTexture> Loading() const { return FromEngineResource_Scaled("Textures/Loading"); }
    Ref<QdTexture> Match() const { return FromEngineResource_Scaled("Textures/Match"); }
    Ref<QdTexture> Matchmaking() const { return FromEngineResource_Scaled("Textures/Matchmaking"); }
    // Only the atlas itself; the two backgrounds have folders of their own beneath it and are
    // fetched separately.
    Ref<QdTexture> MatchResults() const { return FromEngineResource_Scaled("Textures/MatchResults"); }
    Ref<QdTexture> Popups() const { return FromEngineResource_Scaled("Textures/Popups"); }
    // The pictures of the single packs are not in this texture: PowerPackOpening_PowerPack finds
    // them in subfolders of the same folder.
    Ref<QdTexture> PowerPackOpening() const { return FromEngineResource_Scaled("Textures/PowerPackOpening"); }
    Ref<QdTexture> PowerPackPurchaseInfo() const { return FromEngineResource_Scaled("Textures/PowerPackPurchaseInfo"); }
    Ref<QdTexture> Profile() const { return FromEngineResource_Scaled("Textures/Profile"); }
    Ref<QdTexture> RoadToGlory() const { return FromEngineResource_Scaled("Textures/RoadToGlory"); }
    Ref<QdTexture> SeasonAnnouncement() const { return FromEngineResource_Scaled("Textures/SeasonAnnouncement"); }
    Ref<QdTexture> SeasonBadgeUnlocked() const { return FromEngineResource_Scaled("Textures/SeasonBadgeUnlocked"); }
    Ref<QdTexture> SeasonPass() const { return FromEngineResource_Scaled("Textures/SeasonPass"); }
    Ref<QdTexture> Settings() const { return FromEngineResource_Scaled("Textures/Settings"); }
    Ref<QdTexture> Shop() const { return FromEngineResource_Scaled("Textures/Shop"); }
    Ref<QdTexture> SignInReminder() const { return FromEngineResource_Scaled("Textures/SignInReminder"); }
    Ref<QdTexture> SocialProfile() const { return FromEngineResource_Scaled("Textures/SocialProfile"); }
    Ref<QdTexture> StarLeaguePrizeReveal() const { return FromEngineResource_Scaled("Textures/StarLeaguePrizeReveal"); }
    Ref<QdTexture> TokenDoublersTopUp() const { return FromEngineResource_Scaled("Textures/TokenDoublersTopUp"); }
    Ref<QdTexture> Tutorial() const { return FromEngineResource_Scaled("Textures/Tutorial"); }
    // The path has no underscore, unlike the method, and the folder stands beside that of the
    // tutorial rather than within it.
    Ref<QdTexture> Tutorial_Hall() const { return FromEngineResource_Scaled("Textures/TutorialHall"); }
    Ref<QdTexture> VipConversion() const { return FromEngineResource_Scaled("Textures/VipConversion"); }
    Ref<QdTexture> VipPurchaseConfirmation() const { return FromEngineResource_Scaled("Textures/VipPurchaseConfirmation"); }
    Ref<QdTexture> WelcomeParty() const { return FromEngineResource_Scaled("Textures/WelcomeParty"); }
    Ref<QdTexture> WinStreak() const { return FromEngineResource_Scaled("Textures/WinStreak"); }

    // The atlases of events and offers, and pictures that are drawn whole.
    Ref<QdTexture> MatchResults_Background_P1() const { return FromEngineResource_Scaled("Textures/MatchResults/Background_P1"); }
    // Each side has its own picture, so the second is not a mirrored use of the first.
    Ref<QdTexture> MatchResults_Background_P2() const { return FromEngineResource_Scaled("Textures/MatchResults/Background_P2"); }
    // Only the last part of a longer path is repeated: this is
    // "Textures/Match/Backboard/Backboard@2x".
    Ref<QdTexture> Match_Backboard() const { return FromEngineResource_Scaled("Textures/Match/Backboard"); }
    Ref<QdTexture> Popups_ProgressBar() const { return FromEngineResource_Scaled("Textures/Popups/ProgressBar"); }
    Ref<QdTexture> Popups_TileVertical() const { return FromEngineResource_Scaled("Textures/Popups/TileVertical"); }
    // The offers' folders bear the bare name, so the file is "Halloween@2x", without the prefix
    // that the skin events and special packs carry.
    Ref<QdTexture> Shop_Offers_Halloween() const { return FromEngineResource_Scaled("Textures/Shop/Offers/Halloween"); }
    Ref<QdTexture> Shop_Offers_StarPack() const { return FromEngineResource_Scaled("Textures/Shop/Offers/StarPack"); }
    Ref<QdTexture> Shop_Offers_Winter() const { return FromEngineResource_Scaled("Textures/Shop/Offers/Winter"); }
    Ref<QdTexture> Shop_Offers_Welcome() const { return FromEngineResource_Scaled("Textures/Shop/Offers/Welcome"); }
    // The prefix occurs in the folder's name as well, and so in the file's:
    // "SkinEvents_Anniversary@2x".
    Ref<QdTexture> SkinEvents_Anniversary() const {
        return FromEngineResource_Scaled("Textures/SkinEvents/SkinEvents_Anniversary");
    }
    Ref<QdTexture> SkinEvents_Halloween() const { return FromEngineResource_Scaled("Textures/SkinEvents/SkinEvents_Halloween"); }
    Ref<QdTexture> SkinEvents_School() const { return FromEngineResource_Scaled("Textures/SkinEvents/SkinEvents_School"); }
    Ref<QdTexture> SkinEvents_Tennis() const { return FromEngineResource_Scaled("Textures/SkinEvents/SkinEvents_Tennis"); }
    Ref<QdTexture> SkinEvents_Winter() const { return FromEngineResource_Scaled("Textures/SkinEvents/SkinEvents_Winter"); }
    // This is the atlas of the conversion screen's offer; the shop's picture for the same offer
    // has a path of its own and must be changed separately.
    Ref<QdTexture> SpecialPackConversion_Halloween() const {
        return FromEngineResource_Scaled("Textures/SpecialPackConversion/SpecialPackConversion_Halloween");
    }
    Ref<QdTexture> SpecialPackConversion_StarPack() const {
        return FromEngineResource_Scaled("Textures/SpecialPackConversion/SpecialPackConversion_StarPack");
    }
    Ref<QdTexture> SpecialPackConversion_Welcome() const {
        return FromEngineResource_Scaled("Textures/SpecialPackConversion/SpecialPackConversion_Welcome");
    }
    Ref<QdTexture> SpecialPackConversion_Winter() const {
        return FromEngineResource_Scaled("Textures/SpecialPackConversion/SpecialPackConversion_Winter");
    }

    // Tiles and effects, at one pixel per unit.
    Ref<QdTexture> BallShadow() const { return FromEngineResource("Textures/BallShadow"); }
    // From the unscaled method the last part is a file and not a folder, so this one lies directly
    // in the folder of the inspector's atlas and has no "@2x" suffix.
    Ref<QdTexture> CharacterInspector_Footer_Arrows() const {
        return FromEngineResource("Textures/CharacterInspector/Footer_Arrows");
    }
    Ref<QdTexture> CharacterSelect_Halftone() const { return FromEngineResource("Textures/CharacterSelect/Halftone"); }
    // The file's name has the singular "CoachsChallenge" where the method has the plural, so the
    // path cannot be derived from the method's name.
    Ref<QdTexture> Home_CoachsChallenges_Background() const {
        return FromEngineResource("Textures/Home/CoachsChallenge_Background");
    }
    Ref<QdTexture> Home_Play_Background() const { return FromEngineResource("Textures/Home/Play_Background"); }
    Ref<QdTexture> Leaderboards_Header() const { return FromEngineResource("Textures/Leaderboards/Leaderboards_Header"); }
    // The cloud and its mask are two files and two loads; fetching one does not bring the other.
    Ref<QdTexture> Match_BallSpinEffect_Cloud() const { return FromEngineResource("Textures/Match/BallSpinEffect/Cloud"); }
    Ref<QdTexture> Match_BallSpinEffect_Cloud_Mask() const {
        return FromEngineResource("Textures/Match/BallSpinEffect/Cloud_Mask");
    }
    // Lies in the same folder as the announcement's atlas but is loaded at one pixel per unit, so
    // the two differ in scale.
    Ref<QdTexture> SeasonAnnouncement_Hexagon() const {
        return FromEngineResource("Textures/SeasonAnnouncement/SeasonAnnouncement_Hexagon");
    }
    Ref<QdTexture> SeasonPass_Background_Challenges_Bonus() const {
        return FromEngineResource("Textures/SeasonPass/Background_Challenges_Bonus");
    }
    // The file is named after the season announcement, yet it is the copy in the season pass
    // folder. Changing the announcement's own hexagon does not change this one.
    Ref<QdTexture> SeasonPass_Background_Challenges_Season_Hexagon() const {
        return FromEngineResource("Textures/SeasonPass/SeasonAnnouncement_Hexagon");
    }
    // The free and premium backgrounds are separate files, so a change to the look of one needs
    // its counterpart checked.
    Ref<QdTexture> SeasonPass_Background_Free() const { return FromEngineResource("Textures/SeasonPass/Background_Free"); }
    Ref<QdTexture> SeasonPass_Background_Premium() const { return FromEngineResource("Textures/SeasonPass/Background_Premium"); }
    Ref<QdTexture> Shop_Background_Tile() const { return FromEngineResource("Textures/Shop/Background_Shop_Tile"); }
    Ref<QdTexture> SocialProfile_Hexagon() const { return FromEngineResource("Textures/SocialProfile/SocialProfile_Hexagon"); }
    // The tile sits inside the folder that the offer's atlas uses, so renaming that folder breaks
    // both methods.
    Ref<QdTexture> SpecialPackConversion_Halloween_Hexagon() const {
        return FromEngineResource(
            "Textures/SpecialPackConversion/SpecialPackConversion_Halloween/SpecialPackConversion_Halloween_Hexagon_Tile");
    }
    Ref<QdTexture> SpecialPackConversion_StarPack_Hexagon() const {
        return FromEngineResource(
            "Textures/SpecialPackConversion/SpecialPackConversion_StarPack/SpecialPackConversion_StarPack_Hexagon_Tile");
    }
    Ref<QdTexture> SpecialPackConversion_Welcome_Hexagon() const {
        return FromEngineResource(
            "Textures/SpecialPackConversion/SpecialPackConversion_Welcome/SpecialPackConversion_Welcome_Hexagon_Tile");
    }
    Ref<QdTexture> SpecialPackConversion_Winter_Hexagon() const {
        return FromEngineResource(
            "Textures/SpecialPackConversion/SpecialPackConversion_Winter/SpecialPackConversion_Winter_Hexagon_Tile");
    }
    // The path spells "VIPconversion" unlike the folder above it, and the loader receives that
    // spelling unchanged.
    Ref<QdTexture> VipConversion_Hexagon() const {
        return FromEngineResource("Textures/VipConversion/Tile_VIPconversion_Hexagon");
    }
    // A second tile beside the plain hexagon, told apart only by the suffix in its file name.
    Ref<QdTexture> VipConversion_Hexagon_Standard() const {
        return FromEngineResource("Textures/VipConversion/Tile_VIPconversion_Hexagon_Standard");
    }
    // The folder and file are both written out, as the unscaled method does not repeat the last
    // part by itself. The path lies under the celebrations, not with the other arena pictures.
    Ref<QdTexture> Arena_PointWinner_Rune() const { return FromEngineResource("Textures/Celebrations/PointWinner/Rune/Rune"); }

private:
    // The library's only state. Every method ends in a call to it, so whether a repeated request
    // reads the file again is up to the loader.
    Ref<TextureLoader> loader;
};

} // namespace Quandrel::Games::Vtx
