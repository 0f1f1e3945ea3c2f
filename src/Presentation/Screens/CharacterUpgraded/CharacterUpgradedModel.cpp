/*
 * Turns the summary of an upgrade into what the screen shows: the card with its meter full at the
 * old level, the power at the new one, and a pro shot if the new level teaches one. LessonAt
 * searches a fixed table for that shot, and its result decides the banter, the shot and the shot's
 * card together.
 */
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedModel.h"

#include "Presentation/Texts/T.h"

#include <algorithm>
#include <array>

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

namespace {

/// A pro shot, where a character's record says when it is learnt, and how its card looks.
struct Lesson {
    UnlockedShot Shot;
    // Points to a field of the record, not to a value, so one search can read a different field
    // for each row.
    std::optional<int> Character::* PowerLevel;
    Game::ShotType Type;
    const char* NameT9nId;
    bool IsMega = false;

    ProShotCardModel Card() const { return {.ShotType = Type, .NameT9nId = NameT9nId, .IsPossible = true, .IsMega = IsMega}; }
};

// A mega shot has the same ShotType as its plain form; only the name and IsMega tell the cards
// apart.
const std::array<Lesson, 6> Lessons{{
    {UnlockedShot::Chop, &Character::ChopAtPowerLevel, Game::ShotType::Chop, "meta.shots.chop"},
    {UnlockedShot::ChopServe, &Character::ChopServeAtPowerLevel, Game::ShotType::ChopServe, "meta.shots.chopServe"},
    {UnlockedShot::Flip, &Character::FlipAtPowerLevel, Game::ShotType::Flip, "meta.shots.flip"},
    {UnlockedShot::Loop, &Character::LoopAtPowerLevel, Game::ShotType::Loop, "meta.shots.loop"},
    {UnlockedShot::MegaChop, &Character::MegaChopAtPowerLevel, Game::ShotType::Chop, "meta.shots.chop_mega", true},
    {UnlockedShot::MegaLoop, &Character::MegaLoopAtPowerLevel, Game::ShotType::Loop, "meta.shots.loop_mega", true},
}};

// An empty field equals no level, so a shot without one is passed over. The first match in table
// order wins: if chop and flip shared a level, chop would be returned. The pointer stays valid, as
// the table is static.
const Lesson* LessonAt(const Character& character, int powerLevel) {
    const auto found =
        std::ranges::find_if(Lessons, [&](const Lesson& lesson) { return character.*lesson.PowerLevel == powerLevel; });
    return found == Lessons.end() ? nullptr : &*found;
}

} // namespace

CharacterUpgradedModel CharacterUpgradedModelBuilder::Build(const UserUpgradesCharacterSummary& summary,
                                                            CharacterUpgradedReturnTarget returnTarget) const {
    const InventoryCharacter& character = summary.InvCharacter;
    const PowerLevel& oldLevel = summary.PowerLevel.OldValue;
    const PowerLevel& newLevel = summary.PowerLevel.NewValue;
    const Lesson* lesson = LessonAt(character.Character(), newLevel.Number);

    // Maximum and progress are the same number, so an old level that needs 50 points shows 50 of
    // 50. The points left over go into UpgradedPower with the new level.
    const PowerModel fullMeter{.Level = oldLevel.Number,
                               .Max = oldLevel.PowerPointsLength(),
                               .MaxText = Texts().Get("meta.max"),
                               .Progress = oldLevel.PowerPointsLength()};
    const std::string banter = lesson ? T::meta_characters_banter_upgraded_proShot_RegexPattern(character.Id())
                                      : T::meta_characters_banter_upgraded_standard_RegexPattern(character.Id());

    return {.CharacterCard = {.Id = character.Id(),
                              .Power = fullMeter,
                              .Rarity = character.Rarity(),
                              .Type = character.Type(),
                              .Banter = Texts().GetRandom(banter)},
            .CharacterId = character.Id(),
            .ReturnTarget = returnTarget,
            .Shot = lesson ? lesson->Shot : UnlockedShot::None,
            .ProShotCard = lesson ? std::optional(lesson->Card()) : std::nullopt,
            .UpgradedPower = Resolve<PowerModelBuilder>()->Build(newLevel, character.PowerPointsCount())};
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
