/*
 * Holds the default tuning of the three kinds of bot in one table, so that their values can be
 * compared side by side. Each row passes three intervals to a column picker, which keeps the one
 * for the requested kind. The picked rows fill the returning and serving structs, which are then
 * nested into one config. Within an interval the first number is for rating 0 and the second for
 * rating 1.
 */
#include "Game/Config/BotsConfig.h"

namespace Quandrel::Games::Vtx::Game {

namespace {

/// Picks one kind of bot's column from a row of the table below.
template <typename Interval>
struct Column {
    // The interval type belongs to the struct rather than to this operator, because a bare pair in
    // braces, as the table uses, could not have its type deduced here.
    Interval operator()(Interval ftue, Interval juniors, Interval pros) const {
        switch (Type) {
        case BotType::Ftue: return ftue;
        case BotType::Junior: return juniors;
        // Any type other than the first two gets the pros' column.
        default: return pros;
        }
    }

    // Fixed once for the whole table, so that no row can pick a different column from its
    // neighbours.
    BotType Type;
};

} // namespace

BotsConfig BotsConfig::Default(BotType botType) {
    // Two pickers are needed because steps and ball counts are whole numbers while chances are
    // fractions.
    const Column<IClosedInterval> count{botType};
    const Column<FClosedInterval> chance{botType};

    // clang-format off
    const BotsReturningReactions reactions{
        //                                   Ftue            Juniors         Pros
        .BoostAvoidOnChopLong       = chance({0, 0},         {0, 0},         {0, 0}),
        .BoostAvoidOnChopShort      = chance({0, 0},         {0, 0},         {0, 0}),
        .BoostAvoidOnPush           = chance({0, 0},         {0, 0},         {0, 0}),
        .ChopReact                  = chance({0.4f, 0.4f},   {0.4f, 0.99f},  {0.65f, 0.95f}),
        .ChopReactSecondServe       = chance({0.7f, 0.7f},   {0.7f, 1},      {0.85f, 0.98f}),
        .ChopReactWithMegaLoop      = chance({0.2f, 0.2f},   {0.2f, 0.8f},   {0.65f, 0.3f}),
        .ChopServeReact             = chance({0.4f, 0.4f},   {0.4f, 0.95f},  {0.75f, 0.95f}),
        .ChopServeReactWithMegaLoop = chance({0.4f, 0.4f},   {0.4f, 0.8f},   {0.75f, 0.3f}),
        .DriveReact                 = chance({0.9f, 0.9f},   {0.8f, 0.8f},   {0.8f, 0.8f}),
        .DriveReactFlipAware        = chance({0.9f, 0.9f},   {0.8f, 0.8f},   {0.92f, 0.95f}),
        .DriveReactWithChop         = chance({0.9f, 0.9f},   {0.8f, 0.7f},   {0.65f, 0.6f}),
        .LoopReact                  = chance({0.6f, 0.6f},   {0.6f, 0.99f},  {0.85f, 0.98f}),
        .LoopReactWithMegaChop      = chance({0.6f, 0.6f},   {0.6f, 0.8f},   {0.85f, 0.6f}),
        .PushReact                  = chance({0.7f, 0.7f},   {0.8f, 0.9f},   {0.8f, 0.95f}),
        .PushReactFlipAware         = chance({0.7f, 0.7f},   {0.8f, 0.9f},   {0.9f, 1}),
        .PushReactWithFlip          = chance({0.7f, 0.7f},   {0.8f, 0.95f},  {0.9f, 1}),
        .SmashableReact             = chance({1, 1},         {0.9f, 1},      {1, 1}),
        .SmashableReactThirdBall    = chance({1, 1},         {0.95f, 1},     {1, 1}),
        .SmashReact                 = chance({1, 1},         {0.8f, 1},      {0.85f, 1}),
    };
    // At both ends of every column a Max time is no smaller than its Min, and the exhausted boost
    // delay no larger than the normal one; keep this when tuning. A pro's longest reaction runs
    // from 25 steps at rating 0 to 5 at rating 1, or 0.25 to 0.05 seconds at a step of 0.01.
    const BotsReturningAttributes returning{
        .BoostDelay                 = count({6, 6},          {6, 2},           {3, 0}),
        .BoostDelayExhaustion       = count({3, 3},          {3, 0},           {1, 0}),
        .ModeChangeCost             = count({0, 0},          {0, 0},           {0, 0}),
        .ReactionTimeMax            = count({40, 35},        {45, 12},         {25, 5}),
        .ReactionTimeMin            = count({35, 20},        {25, 4},          {8, 1}),
        .Reactions                  = reactions,
        .SmashFlail                 = chance({0, 0},         {0.02f, 0},       {0.005f, 0}),
        .ThinkingTimeMax            = count({30, 30},        {60, 30},         {40, 15}),
        .ThinkingTimeMin            = count({30, 30},        {30, 10},         {18, 5}),
        .TimingImpatience           = chance({0, 0},         {0.015f, 0.005f}, {0.006f, 0.003f}),
    };
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new row goes where its field stands in the header.
    const BotsServingAttributes serving{
        .AttackPref                 = chance({1, 1},         {0.8f, 0.8f},   {0.8f, 1}),
        .AttackPrefFlipAware        = chance({1, 1},         {0.8f, 0.85f},  {0.85f, 1}),
        .AttackPrefWithChopServe    = chance({1, 1},         {0.7f, 0.3f},   {0.5f, 0.3f}),
        .Delay                      = count({0, 0},          {1, 0},         {1, 0}),
        .Reactions = {
            .BoostAvoidOnServe      = chance({0, 0},         {0, 0.8f},      {0.75f, 0.95f}),
        },
    };
    // The four weights add up to 1 at each end of each column: for a junior 0.05 + 0.6 + 0.28 +
    // 0.07 at rating 0, and 0.05 + 0.95 at rating 1. A change to one band needs an opposite change
    // in another to keep this.
    const BotsServingTimings serveTimings{
        .VeryEarly                  = chance({0.05f, 0.05f}, {0.05f, 0},     {0.03f, 0}),
        .Early                      = chance({0.9f, 0.9f},   {0.6f, 0.05f},  {0.25f, 0.05f}),
        .Perfect                    = chance({0, 0},         {0.28f, 0.95f}, {0.7f, 0.95f}),
        .VeryLate                   = chance({0.05f, 0.05f}, {0.07f, 0},     {0.02f, 0}),
    };
    // clang-format on

    return {.Returning = {returning}, .Serving = {serving, serveTimings}};
}

} // namespace Quandrel::Games::Vtx::Game
