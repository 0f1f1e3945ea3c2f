#pragma once

#include "Game/Shots/InvalidShot.h"
#include "Game/Shots/Returns/ReturnShotFactory.h"

#include <exception>

namespace Quandrel::Games::Vtx::Game {

// One factory for each type of return. All but the lob throw `InvalidShotException` when no flight clears the net.

struct ChopReturnShotFactory : ReturnShotFactory {
    static inline float GlobalQualityThreshold = 0.2f;

    static ReturnShot Create(const ReturnShotArgs& args);
};

struct DriveReturnShotFactory : ReturnShotFactory {
    static ReturnShot Create(const ReturnShotArgs& args);
};

struct FlipReturnShotFactory : ReturnShotFactory {
    static inline float GlobalQualityThreshold = 0.25f;

    static ReturnShot Create(const ReturnShotArgs& args);
};

/// The return of last resort: a lob that cannot be made valid is played all the same, as a mishit.
struct LobReturnShotFactory : ReturnShotFactory {
    static ReturnShot Create(const ReturnShotArgs& args);
    static Mishit GetMishitFromException(const InvalidShotException& error);

private:
    static Mishit GetMishitFromFault(const std::exception_ptr& fault);
};

struct LoopReturnShotFactory : ReturnShotFactory {
    static inline float GlobalQualityThreshold = 0;

    static ReturnShot Create(const ReturnShotArgs& args);
};

struct PushReturnShotFactory_Common : ReturnShotFactory {
    /// Just too good to be smashed.
    static constexpr float BaseQuality = 0.0505f;

protected:
    static ReturnShot CreatePush(ReturnShot shot, ShotQuality quality, const ReturnShotTable& table, const ReturnShotArgs& args);
};

struct LongPushReturnShotFactory : PushReturnShotFactory_Common {
    static ReturnShot Create(const ReturnShotArgs& args);
};

struct PushReturnShotFactory : PushReturnShotFactory_Common {
    static ReturnShot Create(const ReturnShotArgs& args);
};

struct ShortDriveReturnShotFactory : ReturnShotFactory {
    static ReturnShot Create(const ReturnShotArgs& args);
};

struct SmashReturnShotFactory : ReturnShotFactory {
    static ReturnShot Create(const ReturnShotArgs& args);
};

} // namespace Quandrel::Games::Vtx::Game
