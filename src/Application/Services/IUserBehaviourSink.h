#pragma once

#include "Domain.Static/Models/SpecialPack.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx {

/// Hears how the player reacts to the shop and to offers, from which their likelihood to spend is judged.
class IUserBehaviourSink : public virtual Object {
public:
    virtual void AdBlock_InterestShown() = 0;
    virtual void MatchCompleted() = 0;
    virtual void PurchaseCancelled() = 0;
    virtual void Shop_OpenedVoluntarily() = 0;
    virtual void SpecialPackAnnouncement_Closed(SpecialPackType packType) = 0;
    virtual void SpecialPackAnnouncement_Opened(SpecialPackType packType) = 0;
    virtual void SpecialPackConversion_OpenedVoluntarily(SpecialPackType packType) = 0;
    virtual void StartNewDay() = 0;
    virtual void StartNewSession() = 0;
    virtual void VipConversion_Closed() = 0;
    virtual void VipConversion_Opened() = 0;
};

} // namespace Quandrel::Games::Vtx
