/*
 * Builds asset paths from ids, types and season numbers and hands them to the loader. The helpers
 * first turn an id into the spelling used by the files, replacing ids that have no picture of the
 * wanted sort. The public methods then put a folder in front and go through the scaled lookup,
 * which adds the file name and the resolution suffix.
 */
#include "Presentation/Resources/TextureLibrary.h"

#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

namespace {

/// Pixels per unit, whatever the screen.
constexpr int Scale = 2;

bool IsPlayer(CharacterId id) {
    return id >= CharacterId::Marva && id <= CharacterId::Cho;
}

std::string NameOf(ArenaId id) {
    return EnumName(id >= ArenaId::Marva && id <= ArenaId::Cho ? id : ArenaId::Coach);
}

/// As file names spell it.
std::string NameOf(CharacterId id) {
    // The files write a capital Y where the enum does not, so the enum's own name would lead to a
    // wrong path.
    return id == CharacterId::Jiyu ? "JiYu" : EnumName(id);
}

// Also a range over the enum's order, so a new costume must be declared between these two to be
// found.
bool IsCostume(SkinId id) {
    return id >= SkinId::Party && id <= SkinId::Anniversary;
}

std::string FigureName(CharacterId characterId, SkinId skinId) {
    const CharacterId character = IsPlayer(characterId) ? characterId : CharacterId::Brody;
    const bool goesToParty = character == CharacterId::Brody || character == CharacterId::Marva;
    const bool hasSkin = skinId == SkinId::Party ? goesToParty : IsCostume(skinId);
    return fmt::format("{}_{}", NameOf(character), EnumName(hasSkin ? skinId : SkinId::Default));
}

std::string_view NameOf(PowerPackType type) {
    switch (type) {
    case PowerPackType::PP02: return "Silver";
    case PowerPackType::PP03: return "Gold";
    case PowerPackType::PP04: return "Diamond";
    default: return "Classic";
    }
}

} // namespace

Ref<QdTexture> TextureLibrary::FromEngineResource(const std::string& filePath) const {
    return loader->LoadEngineResource(filePath, 1);
}

Ref<QdTexture> TextureLibrary::FromEngineResource_Scaled(const std::string& filePath) const {
    // The file repeats its folder's name: "Textures/Home" becomes "Textures/Home/Home@2x". A path
    // without a slash is used whole, as npos + 1 wraps to 0. The scale given to the loader must
    // match the suffix.
    const std::string lastPart = filePath.substr(filePath.rfind('/') + 1);
    return loader->LoadEngineResource(fmt::format("{}/{}@{}x", filePath, lastPart, Scale), Scale);
}

Ref<QdTexture> TextureLibrary::Arena_Backdrop(ArenaId arenaId) const {
    return FromEngineResource_Scaled("Textures/Backdrops/" + NameOf(arenaId));
}

Ref<QdTexture> TextureLibrary::Arena_Floor(ArenaId arenaId) const {
    return FromEngineResource_Scaled("Textures/Floors/" + NameOf(arenaId));
}

Ref<QdTexture> TextureLibrary::Arena_Net(ArenaId arenaId) const {
    return FromEngineResource_Scaled("Textures/Nets/" + NameOf(arenaId));
}

Ref<QdTexture> TextureLibrary::Arena_Table(ArenaId arenaId) const {
    return FromEngineResource_Scaled("Textures/Tables/" + NameOf(arenaId));
}

Ref<QdTexture> TextureLibrary::Character_FullBody(CharacterId characterId, SkinId skinId) const {
    return FromEngineResource_Scaled("Textures/Characters_FullBody/" + FigureName(characterId, skinId));
}

Ref<QdTexture> TextureLibrary::Character_HomeGround(CharacterId characterId) const {
    return FromEngineResource_Scaled("Textures/HomeGrounds/" + NameOf(IsPlayer(characterId) ? characterId : CharacterId::Brody));
}

Ref<QdTexture> TextureLibrary::Character_MatchScorer(CharacterId characterId, SkinId skinId) const {
    // The coach has one picture here, for any skin that is no costume. In a costume the coach goes
    // through FigureName and comes out as Brody in it.
    const bool isCoach = characterId == CharacterId::Coach && !IsCostume(skinId);
    return FromEngineResource_Scaled("Textures/Match/ScorerCharacters/" +
                                     (isCoach ? "Coach_Default" : FigureName(characterId, skinId)));
}

Ref<QdTexture> TextureLibrary::Vip_Conversion_Character(CharacterId id) const {
    const bool isKnown = id == CharacterId::Coach || IsPlayer(id);
    return FromEngineResource_Scaled("Textures/VipConversion/Characters/" + NameOf(isKnown ? id : CharacterId::Brody));
}

Ref<QdTexture> TextureLibrary::Avatar(AvatarId id) const {
    return FromEngineResource_Scaled("Textures/Avatars/" + EnumName(id));
}

Ref<QdTexture> TextureLibrary::PowerPackOpening_PowerPack(PowerPackType type) const {
    return FromEngineResource_Scaled(fmt::format("Textures/PowerPackOpening/PowerPackOpening_{}", NameOf(type)));
}

Ref<QdTexture> TextureLibrary::Home_Season(int seasonNum) const {
    // Padded to two digits, so season 3 reads "Home_Season03" and season 12 "Home_Season12".
    return FromEngineResource_Scaled(fmt::format("Textures/Home/Seasons/Home_Season{:02}", seasonNum));
}

Ref<QdTexture> TextureLibrary::SeasonAnnouncement_Header(int seasonNum) const {
    return FromEngineResource_Scaled(fmt::format("Textures/SeasonAnnouncement/Header{:02}", seasonNum));
}

Ref<QdTexture> TextureLibrary::SeasonBadgeUnlocked_Badge(int seasonNum) const {
    return FromEngineResource_Scaled(fmt::format("Textures/SeasonBadgeUnlocked/SeasonBadges/SeasonBadge_{:02}", seasonNum));
}

Ref<QdTexture> TextureLibrary::SeasonPass_Header(int seasonNum) const {
    return FromEngineResource_Scaled(fmt::format("Textures/SeasonPass/Header{:02}", seasonNum));
}

Ref<QdTexture> TextureLibrary::SeasonPass_Reward_Badge(int seasonNum) const {
    return FromEngineResource_Scaled(fmt::format("Textures/SeasonPass/SeasonBadges/SeasonBadge_{:02}", seasonNum));
}

} // namespace Quandrel::Games::Vtx
