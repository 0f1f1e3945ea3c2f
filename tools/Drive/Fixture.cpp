/*
 * Puts a started headless game into a known state for showing one screen. The `Stage` constructor
 * waits out the game's own screens, clears them and opens a loading screen as the backdrop. Later
 * screens pass through `Show`, which runs a frame, while the profile methods swap the player
 * beneath them, so call those before building a model.
 */
#include "Drive/Fixture.h"

#include "Application/Messages/ProfileMessages.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/UseCases/AppStart.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Domain/Profile/UserProfileState.h"
#include "Drive/StoredProfiles.h"
#include "Presentation/Frame/PopupScreen.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Loading/LoadingScreen.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

struct GalleryModel {};

class GalleryView final : public ViewOf<GalleryModel> {
    void Build() override {
        Panel::Create(
            {.Control = {.Parent = this, .Layout = FullScreen(), .Name = "background"}, .Color = QdColor::FromHex("2B4C9B")});
    }
};

class GalleryScreen final : public ScreenOf<GalleryView> {
public:
    Ref<View> Content() const { return view; }
};

// Ties the empty `GalleryModel` to `GalleryScreen`, so that `Stage::Gallery` can open it like any
// other model.
const ScreenRegistration<GalleryScreen> Registration;

} // namespace

DateTime InHours(double hours) {
    return UtcClock::Now() + TimeSpan::FromHours(hours);
}

Stage::Stage(HeadlessGame& game) : game(game) {
    game.Profile();

    // Clearing the loading screen away also keeps the run mode from opening the first screen.
    const auto screens = Resolve<ScreenManager>();
    game.RunUntil([&] { return !screens->IsCovered() && !screens->IsCreating(); });
    screens->Clear();
    // `backdrop` is still null while `Show` runs for this screen, so the loading screen does not
    // switch itself off.
    backdrop = Open(Screens::Loading::LoadingScreenModel{});
}

void Stage::Show(const Ref<Screen>& screen) {
    screen->Open(false).SurfaceErrors();

    // Only a popup needs something behind it, and the backdrop would hide a 3D scene.
    if (backdrop && !screen.As<PopupScreen>()) {
        // Nothing here switches it on again, so a popup opened after a full screen lies over that
        // screen.
        backdrop->Owner().SetActive(false);
    }
    game.Step();
}

Ref<View> Stage::Gallery() {
    return Open(GalleryModel{}).As<GalleryScreen>()->Content();
}

void Stage::LoadProfile(const std::string& name) {
    const std::filesystem::path folder = SPINZY_PROFILES_FOLDER;
    // The new profile is stored before the reset is broadcast and the session starts, as both
    // concern the new player.
    Resolve<ISaveUserProfileDto>()->Execute(ReadStoredProfile(folder / (name + ".json")));
    Resolve<IMessageBus>()->Broadcast(UserProfileReset{});
    game.Await(Use<AppStarts>()->ExecuteAsync());
}

void Stage::EditProfile(const std::function<void(UserProfileState&)>& change) {
    // `change` works on a copy, and a new profile is made from it. Unlike `LoadProfile`, this
    // starts no session.
    UserProfileState state = Profile()->State();
    change(state);
    Resolve<UserProfileProvider>()->Store(Make<UserProfile>(Resolve<ProfileServices>(), state));
}

void Stage::Settle() {
    const auto screens = Resolve<ScreenManager>();
    game.RunUntil([&] { return !screens->IsCreating(); });
    game.Step();
}

} // namespace Quandrel::Games::Vtx::Drive
