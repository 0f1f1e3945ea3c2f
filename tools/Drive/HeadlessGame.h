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

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

    /// Runs until the screens have settled, for at most the patience. These frames, and those of `Await`ing the game's
    /// own work with `WaitFor`, are the game's time rather than the driver's: see `SecondsActing`.
    void Settle(double patience = SettlingPatience);

    /// As `RunUntil`, for a wait on the game whose length is the game's business.
    bool WaitFor(const std::function<bool()>& condition, double seconds = DefaultPatience);

    /// The live profile, after running until the first start has made it ready.
    Ref<UserProfile> Profile();

    /// The same, as it would be stored.
    Json StoredProfile();

    /// What the profile's file holds, and so what a crash would leave. Null when there is none.
    Json SavedProfile() const;

    void Pause(double seconds);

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
    /// All but the frames of `Settle` and `WaitFor`: a run that is measured by it does the same whether a screen takes
    /// one frame or two to arrive.
    double SecondsActing() const { return static_cast<double>(frameCount - framesWaited) / FramesPerSecond; }
    ManualClock& Clock() { return clock; }
    Engine::Runtime& Runtime() { return runtime; }
    Drive::Findings& Findings() const { return *findings; }

    /// The draws of the driver's next action.
    Dice NextAction() { return {seed, ++actions}; }

    /// Draws the frame and saves it as a picture file. The picture's memory is kept for the next shot, so that taking
    /// shots does not make the process grow.
    void SaveShot(const std::filesystem::path& file);

    /// The class of the top screen; empty when there is none.
    std::string TopScreen() const;

private:
    void PrepareDataFolder(const GameOptions& options) const;
    Infrastructure::StorageLocation Storage() const;
    void Launch(const GameOptions& options);

    ManualClock clock;
    std::uint64_t seed;
    std::uint64_t actions = 0;
    Testing::TemporaryFolder temporaryFolder;
    Ref<Infrastructure::GameSettings> settings;
    Infrastructure::DataFolder dataFolder;
    Ref<Drive::Findings> findings = Make<Drive::Findings>();
    Engine::Runtime runtime;
    Engine::Bitmap shot;
    Ref<Container> container;
    std::int64_t frameCount = 0;
    std::int64_t framesWaited = 0;
    bool isProfileReady = false;
};

} // namespace Quandrel::Games::Vtx::Drive
