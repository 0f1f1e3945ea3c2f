#include "Drive/HeadlessGame.h"

#include "Application/Messages/ProfileMessages.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Drive/ControlTree.h"
#include "Drive/StoredProfiles.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Initialisation/IntroEntryPoint.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Threading/AwaitAwake.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// How far the driver's moments may fall behind its clock, as after a long wait for a wipe, before they are moved up.
constexpr std::int64_t LagFrames = 2 * HeadlessGame::FramesPerSecond;

/// A sixtieth of a second, rounded up to a whole tick, so that every frame is as long as any other and sixty of them a
/// second and 2 microseconds. Frames of 166,666 and 166,667 ticks in turn would end a timer a frame sooner or later by
/// where in the run it began, and a screen that arrived a frame later in one build would shift every timer after it.
constexpr TimeSpan FrameTime =
    TimeSpan::FromTicks((TimeSpan::FromSeconds(1).Ticks() + HeadlessGame::FramesPerSecond - 1) / HeadlessGame::FramesPerSecond);

/// Awake: a frame that began after the main thread had slept began with its caches cold, and took up to several times as
/// long as it would have.
void AwaitOutstandingWork() {
    AwaitAwake([] { return !OutstandingWork::Any(); });
}

std::optional<Locale> LanguageOf(const GameOptions& options) {
    const auto locale = options.Locale ? Locale::TryParse(*options.Locale) : std::nullopt;
    if (options.Locale && !locale) {
        throw DriveException("Unknown locale '{}'.", *options.Locale);
    }
    return locale;
}

DateTime StartTimeOf(const GameOptions& options) {
    const auto now = DateTime::TryParse(options.Now);
    if (!now) {
        throw DriveException("'{}' is no date such as {}.", options.Now, GameOptions().Now);
    }
    return now->ToUniversalTime();
}

} // namespace

HeadlessGame::HeadlessGame(const GameOptions& options)
    : clock(StartTimeOf(options)),
      seed(options.Seed),
      settings(options.Launch.ReadSettings(options.Launch.DataDir.value_or(temporaryFolder.Path()))),
      dataFolder(settings->DataDir()),
      runtime({.Headless = true, .HeadlessScale = options.Scale, .DrawEveryFrame = options.Draw}) {
    QdRandom::Seed(options.Seed);
    if (!settings->IsSet("standin.locale")) {
        settings->Set("standin.locale", "en-US");
    }

    PrepareDataFolder(options);
    Launch(options);
}

void HeadlessGame::PrepareDataFolder(const GameOptions& options) const {
    // The same seed gives the same device.
    const std::filesystem::path deviceIdFile = settings->DataDir() / "device-id";
    if (!std::filesystem::exists(deviceIdFile)) {
        QdFile::WriteAllText(deviceIdFile, fmt::format("{:032x}\n", options.Seed));
    }

    if (options.Profile) {
        std::filesystem::create_directories(Storage().DataPath());
        Infrastructure::ProfileFile(Storage()).Write(*ReadStoredProfile(*options.Profile));
    }
}

Infrastructure::StorageLocation HeadlessGame::Storage() const {
    return {settings->DataDir(), dataFolder.DeviceId(), settings->Runtime().PasswordSuffix};
}

void HeadlessGame::Launch(const GameOptions& options) {
    container = Await(IntroEntryPoint::Launch({.Settings = settings,
                                               .DeviceId = dataFolder.DeviceId(),
                                               .Language = LanguageOf(options),
                                               .LogObserver = findings,
                                               .Overrides = options.Overrides}));

    const auto rootScope = Resolve<IScope>();
    Resolve<IMessageBus>()->SubscribeTo<UserProfileReady>(rootScope, [this] { isProfileReady = true; });
    // It runs in the middle of the frame, in the processor time that the frame is measured by, so it keeps to a few stores
    // and the seeding that the game's draws must follow from.
    Resolve<ScreenManager>()->ScreenPushed().Add(rootScope, [this](const Ref<Screen>& pushed) {
        const Screen& screen = *pushed;
        findings->AddScreen(typeid(screen));
        ++screensPushed;
        if (isSeedingEachScreen) {
            QdRandom::Seed(ScreenSeed(screensPushed));
        }
    });
}

std::uint64_t HeadlessGame::ScreenSeed(std::uint64_t screen) const {
    return screen <= screenSeedsDrawn ? screenSeeds[screen % screenSeeds.size()] : Dice(~seed, screen).Draw();
}

void HeadlessGame::DrawScreenSeeds() {
    if (!isSeedingEachScreen) {
        return;
    }
    // Those of the screens that have opened are spent, and their places free for those to come.
    for (screenSeedsDrawn = std::max(screenSeedsDrawn, screensPushed); screenSeedsDrawn < screensPushed + screenSeeds.size();) {
        ++screenSeedsDrawn;
        screenSeeds[screenSeedsDrawn % screenSeeds.size()] = Dice(~seed, screenSeedsDrawn).Draw();
    }
}

void HeadlessGame::Step() {
    AwaitOutstandingWork();

    framesUnsettled = IsSettled() ? 0 : framesUnsettled + 1;
    if (framesUnsettled == 0 || framesUnsettled > std::llround(SettlingPatience * FramesPerSecond)) {
        ++framesCounted;
    }

    ++frameCount;
    clock.Advance(FrameTime);
    DrawScreenSeeds();
    runtime.Step();
    findings->AddFrame(container ? TopScreen() : "", runtime.LastFrame());
    framesFreeing = PostponedFreesLeft() == 0 ? 0 : framesFreeing + 1;
    longestFreeing = std::max(longestFreeing, framesFreeing);
}

void HeadlessGame::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (auto framesLeft = std::llround(seconds * FramesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void HeadlessGame::AwaitScreen(const std::string& name, double seconds) {
    const auto screens = Resolve<ScreenManager>();
    const auto isShown = [&] { return TopScreen() == name && screens->Top()->IsOpen() && !screens->IsCovered(); };
    if (!RunUntil(isShown, seconds)) {
        throw DriveException("{} is not open after {} s; the top screen is '{}'.", name, seconds, TopScreen());
    }
}

bool HeadlessGame::IsOnTheWay() const {
    if (!container) {
        return true;
    }
    const auto screens = Resolve<ScreenManager>();
    const Ref<Screen> top = screens->Top();
    return !top || !top->IsOpen() || screens->IsCreating();
}

bool HeadlessGame::IsSettled() const {
    return !IsOnTheWay() && !Resolve<ScreenManager>()->IsCovered();
}

void HeadlessGame::Settle(double patience) {
    RunUntil([this] { return IsSettled(); }, patience);
}

void HeadlessGame::ActFor(double seconds) {
    ActUntil([] { return false; }, seconds);
}

bool HeadlessGame::ActUntil(const std::function<bool()>& condition, double seconds) {
    // The clock runs on by itself in the end, even with no screen on top.
    moment = std::max(moment, framesCounted - LagFrames) + std::llround(seconds * FramesPerSecond);
    while (framesCounted < moment) {
        if (condition()) {
            moment = framesCounted;
            return true;
        }
        Step();
    }
    return condition();
}

Ref<UserProfile> HeadlessGame::Profile() {
    if (!RunUntil([this] { return isProfileReady; })) {
        throw DriveException("The game has not loaded a profile.");
    }
    return Resolve<UserProfileProvider>()->Get();
}

Json HeadlessGame::StoredProfile() {
    using namespace Infrastructure;
    return Resolve<UserProfileMapper>()->ToDto(*Profile())->ToJson(UserProfileDto::Dates::WholeSeconds);
}

Json HeadlessGame::SavedProfile() const {
    AwaitOutstandingWork();
    const auto record = Infrastructure::ProfileFile(Storage()).Read();
    return record ? record->ToJson(Infrastructure::UserProfileDto::Dates::WholeSeconds) : Json();
}

void HeadlessGame::Pause(double seconds) {
    runtime.SetPaused(true);
    clock.Advance(TimeSpan::FromSeconds(seconds));
    runtime.SetPaused(false);
    Step();
}

void HeadlessGame::Touch(Engine::TouchPhase phase, Engine::Vector2 point) {
    runtime.Input().Post(Engine::Touch{phase, ToScreenPoint(point)});
    Step();
}

void HeadlessGame::Tap(Engine::Vector2 point) {
    Touch(Engine::TouchPhase::Began, point);
    Touch(Engine::TouchPhase::Ended, point);
}

void HeadlessGame::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    Touch(Engine::TouchPhase::Began, from);
    for (int frame = 1; frame <= DragSteps; ++frame) {
        Touch(Engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / DragSteps));
    }
    Touch(Engine::TouchPhase::Ended, to);
}

void HeadlessGame::SaveShot(const std::filesystem::path& file) {
    runtime.Capture(shot);
    shot.SavePng(file);
}

std::string HeadlessGame::TopScreen() const {
    const Ref<Screen> top = Resolve<ScreenManager>()->Top();
    return top ? top->ClassName() : "";
}

} // namespace Quandrel::Games::Vtx::Drive
