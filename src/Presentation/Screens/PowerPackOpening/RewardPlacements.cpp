/*
 * Holds the hand-set layouts of the reward summary, chosen by the number of cards and the
 * currencies won. Cards and currencies are placed by separate functions that must agree: the row
 * of currencies has its height set for the space that the same number of cards leaves. Heights are
 * negative and grow more so down the screen, so -570 lies above -590.
 */
#include "Presentation/Screens/PowerPackOpening/RewardPlacements.h"

#include <algorithm>
#include <initializer_list>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

// The rotation may be left out for a card that stands straight.
struct Spot {
    float X;
    float Y;
    float Rotation = 0;
};

// Gives all the spots one scale and keeps their order.
std::vector<CardTrans> Cards(float scale, std::initializer_list<Spot> spots) {
    std::vector<CardTrans> cards;
    for (const Spot& spot : spots) {
        cards.push_back({{spot.X, spot.Y}, spot.Rotation, scale});
    }
    return cards;
}

/// The row of currencies under the cards: one alone, or two side by side.
struct CcyRow {
    // The single values serve a currency that stands alone. The left and right heights serve two
    // or three, whose scales are fixed in GetCcyTransforms. The right one lies 20 above the left
    // in each row, which gives a slight slant.
    float SingleY;
    float SingleScale;
    float LeftY;
    float RightY;
};

// No cards at all share the row of one card, and six or more share the last.
CcyRow RowUnder(std::size_t numCards) {
    switch (numCards) {
    case 0:
    case 1: return {-590, 0.73f, -590, -570};
    case 2: return {-537, 0.73f, -518, -498};
    case 3: return {-610, 0.63f, -605, -585};
    case 4: return {-624, 0.67f, -617, -597};
    case 5: return {-637, 0.58f, -649, -629};
    default: return {-650, 0.59f, -661, -641};
    }
}

} // namespace

// clang-format off
std::vector<CardTrans> GetCardTransforms(int numCards, bool hasCcyReward) {
    // For 1 to 10 cards the list has one entry per card; any other number gives an empty list, so
    // callers must not index it blindly. Only 3 to 6 cards have two layouts. The others lie the
    // same with or without currencies.
    switch (numCards) {
    case 1: return Cards(0.85f, {{0, -333}});
    case 2: return Cards(0.65f, {{-74, -322, 9}, {74, -322, -9}});
    case 3: return hasCcyReward ? Cards(0.65f, {{-88, -242, 9}, {88, -242, -9}, {0, -426}})
                                : Cards(0.65f, {{-88, -284, 9}, {88, -284, -9}, {0, -468}});
    case 4: return hasCcyReward ? Cards(0.65f, {{-83, -233}, {83, -233}, {-83, -431}, {83, -431}})
                                : Cards(0.65f, {{-83, -260}, {83, -260}, {-83, -458}, {83, -458}});
    case 5: return hasCcyReward ? Cards(0.65f, {{-100, -220, 0.3f}, {104, -219, -0.9f},
                                                {-97, -481, 2.8f}, {0, -355, 2.8f}, {100, -478, -1.4f}})
                                : Cards(0.65f, {{-100, -257, 0.3f}, {104, -256, -0.9f},
                                                {-97, -518, 2.8f}, {0, -392, 2.8f}, {100, -514, -1.4f}});
    // The top row stays at -226 here. Room for the currencies comes from smaller cards and closer
    // rows: the last row rises from about -564 to -494.
    case 6: return hasCcyReward ? Cards(0.52f, {{-78, -226, 4.2f}, {77, -226, -2.6f},
                                                {-70, -359, -2.7f}, {70, -359, 3},
                                                {-75, -494, 5.1f}, {76, -493, -5.5f}})
                                : Cards(0.55f, {{-81, -226, 0.2f}, {81, -226, -0.4f},
                                                {-80, -393, 0.5f}, {80, -393, 0},
                                                {-78, -564, 5.1f}, {80, -563, -5.5f}});
    case 7: return Cards(0.43f, {{-62, -226, -4.2f}, {62, -226, 2.5f},
                                 {-108, -366, 1.4f}, {0, -366, -3.1f}, {108, -366, 0.3f},
                                 {-64, -501, -3.5f}, {64, -501, 0.8f}});
    case 8: return Cards(0.43f, {{-108, -226, 1.8f}, {0, -226, -0.3f}, {108, -226, -0.9f},
                                 {-108, -366, 1.4f}, {0, -366, -2.3f}, {108, -366, 0.3f},
                                 {-64, -501, -3.5f}, {64, -501, 0.8f}});
    case 9: return Cards(0.43f, {{-108, -226, 1.8f}, {0, -226, -0.3f}, {108, -226, -0.9f},
                                 {-108, -366, 1.4f}, {0, -366, -2.3f}, {108, -366, 0.3f},
                                 {-108, -501, 1.4f}, {0, -501, -2.3f}, {108, -501, 0.3f}});
    // The middle row holds four cards, so they stand about 80 apart instead of 108 and alternate
    // in height by 12 and in tilt.
    case 10: return Cards(0.43f, {{-108, -226, 1.8f}, {0, -226, -0.3f}, {108, -226, -0.9f},
                                  {-120, -366, 8}, {-38, -354, -6}, {38, -366, 8}, {120, -354, -6},
                                  {-108, -501, 1.4f}, {0, -501, -2.3f}, {108, -501, 0.3f}});
    default: return {};
    }
}
// clang-format on

CcyTransforms GetCcyTransforms(const YourRewardsModel& rewards) {
    const CcyRow row = RowUnder(rewards.CharRewards.size());
    const CcyTrans single{{0, row.SingleY}, row.SingleScale};
    const CcyTrans left{{-71, row.LeftY}, 0.52f};
    const CcyTrans right{{71, row.RightY}, 0.52f};

    // Counts the kinds of currency won, not their amounts.
    switch (std::ranges::count(
        std::initializer_list{rewards.HasCoinsReward(), rewards.HasCreditsReward(), rewards.HasGemsReward()}, true)) {
    // Coins take the raised middle place, with credits and gems lower on either side.
    case 3: return {.Coins = {{0, row.RightY}, 0.46f}, .Credits = {{-122, row.LeftY}, 0.46f}, .Gems = {{122, row.LeftY}, 0.46f}};
    // Credits always go left and gems right, and coins take the side that is free. With one card,
    // coins and credits: credits at (-71, -590), coins at (71, -570).
    case 2: return {.Coins = rewards.HasGemsReward() ? left : right, .Credits = left, .Gems = right};
    // One currency or none: all three get the middle place, since at most one of them was won.
    default: return {single, single, single};
    }
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
