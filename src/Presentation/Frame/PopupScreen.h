#pragma once

#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Frame/Screen.h"

namespace Quandrel::Games::Vtx {

/// A screen that lies over the others, which its modal layer blurs. A tap on that layer closes it.
class PopupScreen : public Screen {
public:
    /// From the end of the view's opening.
    bool IsOpen() const override { return hasOpened && !IsClosed(); }

    /// Empty unless the view closed with one.
    const PopupResult& Result() const;

    /// What is lifted into it shows above the blur and beneath the popup.
    const Ref<Vtx::ModalLayer>& ModalLayer() const { return modalLayer; }

protected:
    virtual float Darkness() const { return 0.3f; }

    /// Of the view's top edge, from the top of the screen. By default a third of the free height lies above it.
    virtual float GetPosY() const;

    /// Only called while the popup is open and its view takes touches.
    virtual void OnModalLayerTapped() { Close(); }

    View::CreateArgs PrepareView() override;
    void AdoptView(const Ref<VtxView>& view) override;
    Task<> OnOpen(bool animate) override;

private:
    /// Where `GetPosY` says, once the view has its size, and again as it opens if that has changed since.
    void PlaceView();
    void OnTappedOutside();

    Ref<Vtx::ModalLayer> modalLayer;
    bool hasOpened = false;
};

} // namespace Quandrel::Games::Vtx
