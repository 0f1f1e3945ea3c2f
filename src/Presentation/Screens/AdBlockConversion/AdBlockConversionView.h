#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionModel.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

class AdBlockConversionPresenter;

/// The weekly and the permanent ad block side by side, under a banner.
class AdBlockConversionView final : public PopupViewOf<AdBlockConversionModel, AdBlockConversionPresenter> {
public:
    void PurchaseNotAllowed();

private:
    Task<> BuildOverFrames() override { return BuildThenPrepareToDraw(); }
    /// With no entrance of its own, it readies the purchases.
    Task<> OnOpen(bool animate) override;
    /// Readies a part of the purchases in a frame that frees nothing of what the screen under the popup tore down, and
    /// waits in the others. False once none is left.
    bool ReadyPurchasesInQuietFrames();
    void Build() override;
    void CreateHeader() override;
    void CreateTitle();
    void CreateSubtitle();
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    Ref<QdMaterial> commonMat;
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
