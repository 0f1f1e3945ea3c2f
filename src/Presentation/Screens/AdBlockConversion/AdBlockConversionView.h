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
    void Build() override;
    void CreateHeader() override;
    void CreateTitle();
    void CreateSubtitle();
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    Ref<QdMaterial> commonMat;
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
