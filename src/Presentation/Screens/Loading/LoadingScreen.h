#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/VtxView.h"

namespace Quandrel::Games::Vtx::Screens::Loading {

class LoadingView;

struct LoadingScreenModel {};

class LoadingPresenter final : public Presenter<LoadingScreenModel, LoadingView> {
public:
    void UpdateRequested();
};

/// The title art on black. It takes no touches.
class LoadingView final : public ViewOf<LoadingScreenModel, LoadingPresenter> {
public:
    /// The box never closes.
    Task<> ShowRequiredUpdateMessageBox(float delay);

    Task<> DeleteIntroSceneCanvasIfExists();

private:
    void Build() override;
};

/// The first screen of every start, which takes over from the splash.
class LoadingScreen final : public ScreenOf<LoadingView> {
public:
    Task<> ShowRequiredUpdateMessageBox(float delay) { return view->ShowRequiredUpdateMessageBox(delay); }

private:
    Task<> OnOpen(bool animate) override;
};

} // namespace Quandrel::Games::Vtx::Screens::Loading
