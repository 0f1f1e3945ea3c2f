#pragma once

#include "Drive/Dice.h"
#include "Drive/DriveException.h"
#include "Drive/Findings.h"
#include "Engine/Runtime.h"
#include "Infrastructure/Configuration/DataFolder.h"
#include "Presentation/Initialisation/LaunchOptions.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Time/Clock.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {
class Screen;
class ScreenManager;
class UserProfile;

namespace Infrastructure {
struct StorageLocation;
} // namespace Infrastructure
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Drive {

struct GameOptions {
    LaunchOptions Launch; ///< Without a data folder, a temporary one.
    std::uint64_t Seed = 1;
    std::string Now = "2030-01-07T12:00:00Z";
    std::optional<std::string> Locale;
    std::optional<std::filesystem::path> Profile;
    float Scale = 1;
    bool Draw = false;
    Callback<void(ContainerBuilder&)> Overrides;
};

/// The real game without a window, on a clock that moves a sixtieth of a second with each frame. It quits when this ends.
/// Points are canvas units from the top left, and times are seconds.
class HeadlessGame {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DefaultPatience = 60;
    /// Past it the driver goes on as if the screens had settled: a dead end is for the caller to notice.
    static constexpr double SettlingPatience = 10;

    /// Runs the start-up as far as the run mode, or throws why it failed.
    explicit HeadlessGame(const GameOptions& options);

    void Step();
    void RunFor(double seconds);

    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = DefaultPatience);

    /// Runs until the task has ended, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        if (!RunUntil([&] { return task.IsCompleted(); })) {
            throw DriveException("A task has not ended after {} s.", DefaultPatience);
        }
        return task.Result();
    }

    /// Runs until that screen is on top and open, with no wipe over it, or throws.
    void AwaitScreen(const std::string& name, double seconds = DefaultPatience);

    /// Whether the top screen is open, with no screen on its way and no wipe or still over it. What the driver sees then
    /// does not depend on how many frames the screens took to get there, so it chooses what to do next only then.
    bool IsSettled() const;

    /// Runs until the screens have settled, for at most the patience.
    void Settle(double patience = SettlingPatience);

    /// Runs until the driver's clock has come that far past the moment where the last of these calls ended (not past now),
    /// so that a wait for the screens to settle in between does not push back the moments after it. See `SecondsActing`.
    void ActFor(double seconds);

    /// The same, up to the first frame where the condition holds, which is then the moment that the next call counts
    /// from. False when the time ran out first.
    bool ActUntil(const std::function<bool()>& condition, double seconds);

    /// The live profile, after running until the first start has made it ready.
    Ref<UserProfile> Profile();

    /// The same, as it would be stored.
    Json StoredProfile();

    /// What the profile's file holds, and so what a crash would leave. Null when there is none.
    Json SavedProfile() const;

    void Pause(double seconds);

    /// A tap is a press and a release; a drag has as many moves between them.
    static constexpr int DragSteps = 12;
    static constexpr double TapSeconds = 2.0 / FramesPerSecond;
    static constexpr double DragSeconds = (DragSteps + 2.0) / FramesPerSecond;

    // Each event takes one frame, and goes through the real hit test.
    void Touch(Engine::TouchPhase phase, Engine::Vector2 point);
    void Tap(Engine::Vector2 point);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);

    template <class Service>
    Ref<Service> Resolve() const {
        return container->Resolve<Service>();
    }

    Container& Services() const { return *container; }
    double SecondsRun() const { return static_cast<double>(frameCount) / FramesPerSecond; }
    /// The moment that the driver's actions have come to, in seconds of its clock. The clock counts the frames that begin
    /// with the screens settled (see `IsSettled`), so it stands still while a screen is on its way or a wipe or still covers
    /// it, however many frames that takes: a build that readies the next screen under a wipe in fewer frames does not move
    /// the touches after it, and the game's own clocks, which start as a screen opens, keep step with it from when nothing
    /// covers the screen (one that opened under the rest of a wipe is older by those frames). It runs again once
    /// the screens have been unsettled for the settling patience, so that a run with a dead end still ends. A moment that has
    /// fallen more than two seconds behind the clock is moved up to it.
    double SecondsActing() const { return static_cast<double>(moment) / FramesPerSecond; }
    ManualClock& Clock() { return clock; }
    Engine::Runtime& Runtime() { return runtime; }
    Drive::Findings& Findings() const { return *findings; }

    /// The longest run of frames since the last call that each ended with torn-down objects still to be freed, in seconds.
    double TakeLongestFreeing() { return static_cast<double>(std::exchange(longestFreeing, 0)) / FramesPerSecond; }

    /// The draws of the driver's next action.
    Dice NextAction() { return {seed, ++actions}; }

    /// From now on the game's generator is seeded again as each screen opens, from the seed and the screen's place in the
    /// run, so that its draws on a screen do not follow from how many frames the screens before it lasted, where an
    /// animation may draw in each frame. A journey keeps the one seed's draws that it was written against.
    void SeedEachScreen() { isSeedingEachScreen = true; }

    /// Draws the frame and saves it as a picture file. The picture's memory is kept for the next shot, so that taking
    /// shots does not make the process grow.
    void SaveShot(const std::filesystem::path& file);

    /// The class of the top screen; empty when there is none.
    std::string TopScreen() const;

private:
    /// Whether the top screen is still opening, or a screen is being made.
    bool IsOnTheWay() const;
    void PrepareDataFolder(const GameOptions& options) const;
    Infrastructure::StorageLocation Storage() const;
    void Launch(const GameOptions& options);

    /// The seed of the game's generator as the screen of that number in the run opens.
    std::uint64_t ScreenSeed(std::uint64_t screen) const;
    /// Draws the seeds of the next screens before the frame, so that a screen's opening does not cost the frame it opens in
    /// the driver's draws, which are many times the cost of seeding the game's generator.
    void DrawScreenSeeds();

    ManualClock clock;
    std::uint64_t seed;
    std::uint64_t actions = 0;
    std::uint64_t screensPushed = 0;
    bool isSeedingEachScreen = false;
    /// Those of the screens after the last one pushed, up to the last one drawn, by the screen's number in the run modulo
    /// their count: more than open in one frame of any run so far. A screen past them draws its seed as it opens.
    std::array<std::uint64_t, 4> screenSeeds{};
    std::uint64_t screenSeedsDrawn = 0;
    Testing::TemporaryFolder temporaryFolder;
    Ref<Infrastructure::GameSettings> settings;
    Infrastructure::DataFolder dataFolder;
    Ref<Drive::Findings> findings = Make<Drive::Findings>();
    Engine::Runtime runtime;
    Engine::Bitmap shot;
    Ref<Container> container;
    std::int64_t frameCount = 0;
    /// Of the driver's clock.
    std::int64_t framesCounted = 0;
    std::int64_t moment = 0;
    std::int64_t framesUnsettled = 0; ///< In a row, up to the last step.
    std::int64_t framesFreeing = 0;   ///< In a row, up to the last step.
    std::int64_t longestFreeing = 0;
    bool isProfileReady = false;
};

} // namespace Quandrel::Games::Vtx::Drive
