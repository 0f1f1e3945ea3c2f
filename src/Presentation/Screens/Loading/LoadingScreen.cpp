#include "Presentation/Screens/Loading/LoadingScreen.h"

#include "Application/UseCases/AppUpdate.h"
#include "Engine/Graphics/ShaderPreparation.h"
#include "Presentation/Atlases/Loading.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Initialisation/IntroEntryPoint.h"
#include "Presentation/Style/FontLibrary.h"

namespace Quandrel::Games::Vtx::Screens::Loading {

namespace {

const ScreenRegistration<LoadingScreen> Registration;

} // namespace

void LoadingPresenter::UpdateRequested() {
    Use<UserRequestsAppUpdate>()->Execute();
}

void LoadingView::Build() {
    const float topMargin = SafeAreaMarginTopScaled();
    const auto background = Panel::Create(
        {.Control = {.Parent = this, .Layout = Fill().Rect(0, -topMargin, 0, -SafeAreaMarginBotScaled()), .Name = "background"},
         .Color = Engine::Color::Black});

    // The art stands on the display's bottom edge and is cut off at the sides. Its 12 MB go with this screen; a restart
    // loads it again.
    const Sprite art = Atlases::Loading::Instance.LoadingScreen();
    const float height = background->Transform().Size().y - topMargin;
    Image::Create({.Control = {.Parent = background, .Layout = BottomCenter(), .Name = "image"},
                   .Material = CreateMaterial(TextureLibrary().Loading()),
                   .Size = art.Size() * (height / art.Size().y),
                   .Sprite = art});

    // The art stands still, so its frames can spare the time.
    Owner().AddComponent<Engine::ShaderPreparation>();
    FontLibrary::Prepare(CurrentLocale()).SurfaceErrors();
}

Task<> LoadingView::ShowRequiredUpdateMessageBox(float delay) {
    co_await Wait(delay);
    MessageBoxes::UpdateRequired({presenter, &LoadingPresenter::UpdateRequested});
}

Task<> LoadingView::DeleteIntroSceneCanvasIfExists() {
    co_await Task<>::Delay(TimeSpan::FromMilliseconds(10));
    IntroEntryPoint::DeleteCanvasIfExists();
}

Task<> LoadingScreen::OnOpen(bool) {
    view->SetVisible(true);
    view->DeleteIntroSceneCanvasIfExists().SurfaceErrors();
    return Task<>::CompletedTask();
}

} // namespace Quandrel::Games::Vtx::Screens::Loading
