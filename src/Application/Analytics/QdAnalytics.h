#pragma once

#include "Application/IAnalytics.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

/// Reaches the analytics from code outside the container. It does nothing while there is no service.
class QdAnalytics {
public:
    static void Initialise(const Ref<IAnalytics>& service) { analytics = service; }

    static void Onboarding(OnboardingStep step) {
        if (const Ref<IAnalytics> service = analytics.Lock()) {
            service->Onboarding(step);
        }
    }

private:
    static inline Weak<IAnalytics> analytics;
};

} // namespace Quandrel::Games::Vtx
