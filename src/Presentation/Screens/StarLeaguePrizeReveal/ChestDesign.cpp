/*
 * Holds the tables for three chest designs and picks one by prize tier. Each builder returns a
 * fresh design by value: the parts with their parents, the knock poses, a burst pose for gold
 * alone, and the flight targets. Angles and positions are absolute but relative to the part's
 * parent, so turning a group carries its children along. A part that a list does not name keeps
 * its last pose. Names must match between the lists, and must be literals or live as long, because
 * only views of them are stored.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/ChestDesign.h"

#include "Presentation/Atlases/StarLeaguePrizeReveal.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

namespace {

const auto& Atlas = Atlases::StarLeaguePrizeReveal::Instance;
constexpr std::string_view Whole = ChestDesign::Whole;

ChestDesign GoldChest() {
    ChestDesign chest;
    // Groups stand before the parts inside them, because Chest looks up each parent as it builds.
    // The groups without a sprite let one pose tilt several images: turning top moves the lid
    // pieces and three gems together.
    chest.Parts = {
        {"imgBase", Whole, Atlas.Chest_Gold_Base(), {0, 0}},
        {"top", Whole, std::nullopt, {0, 0}},
        {"imgTopLeft", "top", Atlas.Chest_Gold_Top_Left(), {-44, 60}},
        {"imgTopRight", "top", Atlas.Chest_Gold_Top_Right(), {43, 60}},
        {"imgTopMid", "top", Atlas.Chest_Gold_Top_Mid(), {2.5f, 60}},
        {"imgGem0", "top", Atlas.Chest_Gold_Gem_Red_Mid(), {0, 72}},
        {"imgGem1", "top", Atlas.Chest_Gold_Gem_Red_Sides(), {81, 37}},
        {"imgGem4", "top", Atlas.Chest_Gold_Gem_Red_Sides(), {-81, 37}},
        {"lock", Whole, std::nullopt, {0.09f, 0}},
        {"imgLockLeft", "lock", Atlas.Chest_Gold_Lock_Left(), {-14, 15}},
        {"imgLockRight", "lock", Atlas.Chest_Gold_Lock_Right(), {14, 15}},
        {"imgLockMain", "lock", Atlas.Chest_Gold_Lock_Main(), {0, -26}},
        {"imgBand", Whole, Atlas.Chest_Gold_Band(), {2, 32}},
        {"imgGem2", Whole, Atlas.Chest_Gold_Gem_Blue_Sides(), {67, -49}},
        {"imgGem3", Whole, Atlas.Chest_Gold_Gem_Blue_Sides(), {-67, -49}},
    };
    // The whole chest gets an angle only, as a position would move it off its place on the stage.
    // The lock counters the tilt in the first two knocks, 13 - 12 = 1 and -10 + 12 = 2 degrees in
    // sum, and swings out in the third, to -15 - 23 = -38.
    chest.Knocks[0] = {{Whole, 13}, {"top", -2}, {"lock", -12}};
    chest.Knocks[1] = {{Whole, -10}, {"top", 3}, {"lock", 12, {{2.6f, 0.6f}}}, {"imgBand", -3.8f, {{-0.3f, 32}}}};
    chest.Knocks[2] = {
        {Whole, -15}, {"top", -10, {{-1.3f, -3.4f}}}, {"lock", -23, {{-4.5f, -2.1f}}}, {"imgBand", -6, {{6.6f, 29.6f}}}};
    // The whole chest, top and lock are not named, so they stay tilted as the third knock left
    // them and these poses add to that: the 45.4 degrees of imgTopLeft show as 45.4 - 10 - 15 =
    // 20.4.
    chest.Burst = {
        {"imgBase", 30, {{50.6f, -116.5f}}, 0.8f},    {"imgTopLeft", 45.4f, {{-100.5f, -31.1f}}, 0.8f},
        {"imgTopRight", 6.2f, {{81, 103.2f}}, 0.8f},  {"imgTopMid", 48.3f, {{-57.2f, 148.8f}}},
        {"imgGem0", 0, {{-40.6f, 43}}, 1.4f},         {"imgGem1", 0, {{40.2f, 170}}, 0.9f},
        {"imgGem4", 0, {{-143.7f, 7.2f}}, 0.7f},      {"imgLockLeft", 56, {{-30.8f, -71.9f}}, 1.4f},
        {"imgLockRight", 0, {{109.3f, 54.3f}}, 1.4f}, {"imgLockMain", -8.6f, {{69.4f, -39.5f}}, 1.4f},
        {"imgBand", -6, {{33.2f, 68.8f}}, 0.8f},      {"imgGem2", 0, {{131, -49.8f}}},
        {"imgGem3", 0, {{-23.2f, -72.1f}}, 0.6f},
    };
    // Rotation and scale are end values, reached from the burst pose: imgBase turns by 24 - 30 =
    // -6 degrees and grows from 0.8 to 1.2. Each entry needs a position, since Chest::Explode
    // calls value() on it, which throws when empty. An image left out would hang still while the
    // others fly.
    chest.Explosion = {
        {"imgBase", 24, {{48.8f, -167.7f}}, 1.2f},       {"imgTopLeft", 45.4f, {{-174.6f, -2.1f}}, 1.2f},
        {"imgTopRight", 5.1f, {{105.1f, 160.1f}}, 1.1f}, {"imgTopMid", 45.4f, {{-68, 180.8f}}, 1.3f},
        {"imgGem0", 0, {{-69.3f, 89.9f}}, 1.8f},         {"imgGem1", 0, {{59, 237.2f}}, 1.2f},
        {"imgGem4", 0, {{-236.2f, 57.5f}}, 0.9f},        {"imgLockLeft", 56, {{-50.5f, -75.6f}}, 1.8f},
        {"imgLockRight", 0, {{122.1f, 40}}, 1.8f},       {"imgLockMain", -17, {{69.2f, -57.5f}}, 1.7f},
        {"imgBand", -6, {{38.8f, 114.1f}}, 1.2f},        {"imgGem2", 0, {{187.8f, -71.6f}}, 1.6f},
        {"imgGem3", 0, {{-62.3f, -88.7f}}, 0.8f},
    };
    return chest;
}

ChestDesign SilverChest() {
    ChestDesign chest;
    chest.Parts = {
        {"imgBase", Whole, Atlas.Chest_Silver_Bottom(), {0, 0}},
        {"top", Whole, std::nullopt, {0, 0}},
        {"imgTopLeft", "top", Atlas.Chest_Silver_Top_Left(), {-44, 58}},
        {"imgTopRight", "top", Atlas.Chest_Silver_Top_Right(), {43, 58}},
        {"imgTopMid", "top", Atlas.Chest_Silver_Mid(), {0, 65}},
        {"imgHolder", "top", Atlas.Chest_Silver_Holder(), {0, 21.3f}},
        {"imgBolt0", "top", Atlas.Chest_Silver_Bolt_Scale(), {0, 72}},
        {"imgBolt1", "top", Atlas.Chest_Silver_Bolt_Top_Upper(), {72, 88}},
        {"imgBolt6", "top", Atlas.Chest_Silver_Bolt_Top_Upper(), {-72, 88}},
        {"imgKnocker", Whole, Atlas.Chest_Silver_Knocker(), {0.09f, -5.7f}},
        {"imgHoop", Whole, Atlas.Chest_Silver_Hoop(), {0, 16.4f}},
        {"imgBolt2", Whole, Atlas.Chest_Silver_Bolt_Scale(), {75.5f, 1}, 0.8f},
        {"imgBolt3", Whole, Atlas.Chest_Silver_Bolt_Bottom_Lower(), {70, -46}},
        {"imgBolt4", Whole, Atlas.Chest_Silver_Bolt_Bottom_Lower(), {-70, -46}},
        {"imgBolt5", Whole, Atlas.Chest_Silver_Bolt_Scale(), {-75.5f, 1}, 0.8f},
    };
    chest.Knocks[0] = {{Whole, 13}, {"top", -2}, {"imgKnocker", -12}};
    chest.Knocks[1] = {{Whole, -10}, {"top", 4}, {"imgKnocker", 12, {{2.6f, 0.6f}}}};
    // The burst list stays empty for this design, so this knock is also the pose from which the
    // parts fly. Bolts 2 and 5 repeat their 0.8 because a pose with a position also sets the
    // scale, whose default of 1 would enlarge them.
    chest.Knocks[2] = {
        {Whole, 0},
        {"top", 0},
        {"imgBase", 0, {{0, 0}}},
        {"imgBolt0", 0, {{0, 72}}},
        {"imgBolt1", 0, {{93.2f, 110.4f}}, 0.9f},
        {"imgBolt2", 0, {{75.5f, 1}}, 0.8f},
        {"imgBolt3", 0, {{90, -60.3f}}},
        {"imgBolt4", 0, {{-82.9f, -55.5f}}},
        {"imgBolt5", 0, {{-91.2f, 0.1f}}, 0.8f},
        {"imgBolt6", 0, {{-94.2f, 103.3f}}, 0.9f},
        {"imgHolder", -13, {{0.7f, 26.3f}}},
        {"imgHoop", 0, {{0, 16.4f}}},
        {"imgKnocker", 0, {{0, -5.7f}}},
        {"imgTopLeft", 7, {{-50.2f, 67.7f}}},
        {"imgTopMid", 0, {{0, 75.5f}}},
        {"imgTopRight", -7, {{44.1f, 67.3f}}},
    };
    // Targets are aims, not end points: imgBolt1 goes from (93.2, 110.4) toward (94.3, 127.3),
    // only 16.9 away, yet travels the full 150, by about (9.7, 149.7).
    chest.Explosion = {
        {"imgBase", 11.2f, {{8.5f, -164.8f}}, 1.1f},
        {"imgBolt0", 0, {{58.4f, 104.3f}}, 1.2f},
        {"imgBolt1", 0, {{94.3f, 127.3f}}, 0.9f},
        {"imgBolt2", 0, {{133.6f, -18.8f}}, 0.8f},
        {"imgBolt3", 0, {{38.9f, -40.8f}}},
        {"imgBolt4", 0, {{-131.4f, -165.4f}}},
        {"imgBolt5", 0, {{-97.4f, -23.4f}}, 0.8f},
        {"imgBolt6", 0, {{-63, 133.8f}}, 0.9f},
        {"imgHolder", 17.5f, {{-32, -93.1f}}, 1.1f},
        {"imgHoop", 31, {{34, 39.4f}}, 1.4f},
        {"imgKnocker", 0, {{71.3f, -58.7f}}, 1.4f},
        {"imgTopLeft", -20, {{-97.2f, 77.6f}}, 1.2f},
        {"imgTopMid", -3.5f, {{11.4f, 129.6f}}, 1.2f},
        {"imgTopRight", 24.2f, {{138.1f, 94.1f}}},
    };
    return chest;
}

ChestDesign WoodChest() {
    ChestDesign chest;
    // The strap, buckle and prong belong to the chest itself, not to top, so they stay in place
    // when the lid alone tilts.
    chest.Parts = {
        {"imgBase", Whole, Atlas.Chest_Wood_Bottom(), {0, 0}},
        {"top", Whole, std::nullopt, {0, 0}},
        {"imgTopLeft", "top", Atlas.Chest_Wood_Top_Left(), {-44, 58}},
        {"imgTopRight", "top", Atlas.Chest_Wood_Top_Right(), {43, 58}},
        {"imgStrapUnder", Whole, Atlas.Chest_Wood_Strap_Under(), {0, -17}},
        {"imgStrapOver", Whole, Atlas.Chest_Wood_Strap_Over(), {0, 45}},
        {"imgBuckle", Whole, Atlas.Chest_Wood_Buckle(), {0, 15}},
        {"imgProng", Whole, Atlas.Chest_Wood_Prong(), {0, 9}},
        {"imgScrew0", Whole, Atlas.Chest_Wood_Bottom_Screw(), {65.5f, -21.5f}},
        {"imgScrew1", Whole, Atlas.Chest_Wood_Bottom_Screw(), {-65.5f, -21.5f}},
    };
    chest.Knocks[0] = {{Whole, 6}, {"top", -5.25f, {{-3.3f, -2.2f}}}};
    chest.Knocks[1] = {{Whole, -10}, {"top", 8, {{6.1f, -0.9f}}}};
    // The top group turns level but, without a position here, keeps the shift of the second knock.
    // The lid halves add to it: imgTopLeft at (-58.8, 66.6) sits at (-52.7, 65.7) within the
    // chest.
    chest.Knocks[2] = {
        {Whole, 0},
        {"top", 0},
        {"imgBase", 0, {{0, 0}}},
        {"imgBuckle", 0, {{0, 15}}},
        {"imgProng", 0, {{0, 9}}},
        {"imgScrew0", 0, {{65.5f, -21.5f}}},
        {"imgScrew1", 0, {{-65.5f, -21.5f}}},
        {"imgStrapOver", 0, {{0, 45}}},
        {"imgStrapUnder", 0, {{0, -17}}},
        {"imgTopLeft", 7, {{-58.8f, 66.6f}}},
        {"imgTopRight", -7, {{44.1f, 67.3f}}},
    };
    chest.Explosion = {
        {"imgBase", 7.8f, {{13.6f, -109.7f}}, 1.3f},   {"imgTopLeft", -8.2f, {{-118.9f, 125.1f}}, 1.2f},
        {"imgTopRight", 13.4f, {{127, 102.3f}}, 1.4f}, {"imgStrapUnder", 15.3f, {{19.8f, -62.9f}}, 1.4f},
        {"imgStrapOver", -16, {{21, 138.5f}}},         {"imgBuckle", 15, {{-10.5f, 12.3f}}, 1.4f},
        {"imgProng", -28.5f, {{59.5f, 34.6f}}, 1.8f},  {"imgScrew0", 0, {{85.4f, -64.3f}}, 1.2f},
        {"imgScrew1", 0, {{-71.2f, -74.3f}}, 1.2f},
    };
    return chest;
}

} // namespace

ChestDesign ChestDesign::For(StarLeaguePrizeTier tier) {
    switch (tier) {
    case StarLeaguePrizeTier::First: return GoldChest();
    case StarLeaguePrizeTier::Second: return SilverChest();
    default: return WoodChest();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
