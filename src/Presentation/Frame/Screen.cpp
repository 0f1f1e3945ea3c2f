/*
 * Carries a screen from its services and view through opening to closing. `Prepare` must come
 * first, since opening resolves analytics from the injected services. The view and the 3D
 * containers are joined to the screen and end with it, and closing hides the view before it tells
 * the manager.
 */
#include "Presentation/Frame/Screen.h"

#include "Application/IAnalytics.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

namespace Quandrel::Games::Vtx {

std::string Screen::ClassName() const {
    return ShortNameOf(typeid(*this));
}

void Screen::Prepare(const CreateArgs& args) {
    Inject(args.Services);
    propParent = args.PropParent;
}

View::CreateArgs Screen::PrepareView() {
    return {.Control = {.Parent = this}};
}

void Screen::AdoptView(const Ref<VtxView>& view) {
    rootView = view;
    view->CloseRequested().Add(this, {this, &Screen::Close});

    // Child controls outlive their parent until the frame ends, but the view's subscriptions must not.
    Join(Ref<IDisposable>(view));
}

Task<> Screen::Open(bool animate) {
    // Set before `OnOpen` runs, so by default a screen counts as open while its view is still
    // animating.
    wasOpened = true;
    Resolve<IAnalytics>()->SetCurrentScreen(typeid(*this));
    return OnOpen(animate);
}

IPromise<std::size_t> Screen::PrepareToDraw(std::optional<std::size_t> expected) {
    // A screen without a view comes to no work and gives 0.
    co_return rootView ? co_await rootView->PrepareToDrawOverFrames(expected) : 0;
}

Task<> Screen::OnOpen(bool animate) {
    rootView->SetInteractive(true);
    rootView->SetVisible(true);
    return rootView->OnOpen(animate);
}

void Screen::Close() {
    if (IsClosed()) {
        return;
    }

    // Set before `OnClose`, so that an override which calls `Close` again returns at the check
    // above instead of recursing.
    wasClosed = true;
    OnClose();
    rootView->DisableTouchInput();
    rootView->Disable();
    // Comes last, because the manager's handler disposes the screen.
    closed.Invoke();
}

bool Screen::StopDrawing() {
    // False also for a view that was hidden already, so the caller doesn't later show what it did
    // not hide.
    if (!rootView || !rootView->Visible()) {
        return false;
    }
    rootView->SetVisible(false);
    return true;
}

void Screen::DrawAgain() {
    // A screen closed meanwhile stays hidden, as closing it hid it.
    if (!IsClosed()) {
        rootView->SetVisible(true);
    }
}

Ref<IPropContainer> Screen::CreatePropContainer(std::optional<std::string> name) {
    // Without a name given, a screen named "Home" gets "Home3D".
    const auto props = PropContainer::Create({.Name = name.value_or(Name() + "3D"), .Parent = propParent});
    Join(Ref<IDisposable>(props));
    return props;
}

} // namespace Quandrel::Games::Vtx
