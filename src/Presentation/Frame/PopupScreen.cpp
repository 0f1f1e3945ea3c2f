/*
 * Places a popup's view, opens it and closes it on taps outside. The modal layer is made before
 * the view, and the view's size event drives the placing. Only after the opening has ended does
 * the popup count as open and take touches.
 */
#include "Presentation/Frame/PopupScreen.h"

#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

namespace Quandrel::Games::Vtx {

const PopupResult& PopupScreen::Result() const {
    return RootView().As<PopupView>()->Result();
}

// A 400 high view on a 1000 high screen gives 600 * -0.333, about -200, so its top edge lies 200
// below the screen's.
float PopupScreen::GetPosY() const {
    return (Transform().Size().y - RootView()->Height()) * -0.333f;
}

View::CreateArgs PopupScreen::PrepareView() {
    modalLayer = ModalLayer::Create({.Control = {.Parent = this}, .Darkness = Darkness()});
    modalLayer->Tapped().Add(this, {this, &PopupScreen::OnTappedOutside});
    return {.Control = {.Parent = this, .Layout = TopCenter()}};
}

void PopupScreen::AdoptView(const Ref<VtxView>& view) {
    Screen::AdoptView(view);
    view.As<PopupView>()->Sized().Add(this, {this, &PopupScreen::PlaceView});
}

void PopupScreen::PlaceView() {
    // Moving the view places again all that it draws.
    if (const float y = GetPosY(); RootView()->AnchoredPosY() != y) {
        RootView()->SetAnchoredPosY(y);
    }
}

Task<> PopupScreen::OnOpen(bool animate) {
    PlaceView();
    RootView()->SetVisible(true);

    co_await RootView()->OnOpen(animate);
    co_await Task<>::Yield();

    // The popup may have closed during the two waits above; it must then neither count as open nor
    // take touches.
    if (!IsClosed()) {
        hasOpened = true;
        RootView()->EnableTouchInput();
    }
}

void PopupScreen::OnTappedOutside() {
    if (IsOpen() && RootView()->Interactive()) {
        OnModalLayerTapped();
    }
}

} // namespace Quandrel::Games::Vtx
