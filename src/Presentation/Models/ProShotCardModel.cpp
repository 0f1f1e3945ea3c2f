/*
 * Works out a shot's standing from the character's power level and the levels at which the shot
 * unlocks and turns mega, then picks the text ids to match. An empty level means that stage is
 * never reached, and every flag resting on it stays false.
 */
#include "Presentation/Models/ProShotCardModel.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// The last segments of the ids of a shot's name and description.
std::optional<std::pair<const char*, const char*>> TextKeysOf(Game::ShotType type, bool isMega) {
    // A shot type outside these four has no texts, so its model keeps both ids empty.
    switch (type) {
    case Game::ShotType::Chop: return {{isMega ? "chop_mega" : "chop", isMega ? "megaChop" : "chop"}};
    case Game::ShotType::ChopServe: return {{"chopServe", "chopServe"}};
    case Game::ShotType::Flip: return {{"flip", "flip"}};
    case Game::ShotType::Loop: return {{isMega ? "loop_mega" : "loop", isMega ? "megaLoop" : "loop"}};
    default: return std::nullopt;
    }
}

} // namespace

ProShotCardModel ProShotCardModel::Create(bool isUpgradeAvailable, Game::ShotType type, int curPowerLevel,
                                          std::optional<int> stdPowerLevel, std::optional<int> megaPowerLevel) {
    // With levels 3 and 7 and an upgrade available, a character at 2 is locked, will be mega and
    // will unlock on upgrade; at 7 it is mega.
    ProShotCardModel model{.ShotType = type,
                           .StdPowerLevel = stdPowerLevel,
                           .MegaPowerLevel = megaPowerLevel,
                           .IsPossible = stdPowerLevel.has_value(),
                           .IsLocked = stdPowerLevel && curPowerLevel < *stdPowerLevel,
                           .IsMega = megaPowerLevel && curPowerLevel >= *megaPowerLevel,
                           .WillBeMega = megaPowerLevel && curPowerLevel < *megaPowerLevel,
                           .WillUnlockOnUpgrade = isUpgradeAvailable && stdPowerLevel == curPowerLevel + 1};

    // The flags must be set first, as IsMega chooses between the plain and mega texts.
    if (const auto keys = TextKeysOf(type, model.IsMega)) {
        model.NameT9nId = std::string("meta.shots.") + keys->first;
        model.DescriptionT9nId = std::string("screens.characterInspector.shots.descriptions.") + keys->second;
    }
    return model;
}

} // namespace Quandrel::Games::Vtx
