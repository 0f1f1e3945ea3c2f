/*
 * Shows the VIP offer in one of three layouts, chosen from the model when the view is made. The
 * opening is reported to the behaviour sink before the view exists. The closing is reported before
 * the base class does its own closing.
 */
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

        // Tested first, so a model that counts up its rewards gets that layout even when its type
        // is Reconversion.
        if (model->CountsUpRewards()) {
            return View::Create<VipConversionView_Others>(args);
        }
        if (model->ConversionType == VipConversionType::Reconversion) {
            return View::Create<VipConversionView_Reconversion>(args);
        }
        return View::Create<VipConversionView_Standard>(args);
    }

    float GetPosY() const override { return -65; }

    void OnClose() override {
        Resolve<IUserBehaviourSink>()->VipConversion_Closed();
        ScreenOf::OnClose();
    }
};

const ScreenRegistration<VipConversionScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
