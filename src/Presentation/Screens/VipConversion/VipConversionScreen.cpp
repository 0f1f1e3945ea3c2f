#include "Application/Services/IUserBehaviourSink.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/VipConversion/VipConversionPresenter.h"
#include "Presentation/Screens/VipConversion/VipConversionView_Common.h"
#include "Presentation/Screens/VipConversion/VipConversionView_Others.h"

namespace Quandrel::Games::Vtx::Screens::VipConversion {

/// The offer of the season's VIP pass, in the layout that suits its pitch.
class VipConversionScreen final : public ScreenOf<VipConversionView> {
    Ref<VipConversionView> CreateView(View::CreateArgs args) override {
        Resolve<IUserBehaviourSink>()->VipConversion_Opened();

        switch (model->ConversionType) {
        case VipConversionType::Standard: return View::Create<VipConversionView_Standard>(args);
        case VipConversionType::Reconversion: return View::Create<VipConversionView_Reconversion>(args);
        default: return View::Create<VipConversionView_Others>(args);
        }
    }

    float GetPosY() const override { return -65; }

    void OnClose() override {
        Resolve<IUserBehaviourSink>()->VipConversion_Closed();
        ScreenOf::OnClose();
    }
};

const ScreenRegistration<VipConversionScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
