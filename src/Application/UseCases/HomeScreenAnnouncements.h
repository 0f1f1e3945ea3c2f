#pragma once

#include "Application/UseCases/UseCaseBase.h"

#include <boost/describe/enum.hpp>

#include <vector>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(HomeScreenAnnouncement, None, Event_SkinEvent, Event_WelcomeParty, Event_WelcomePartyReminder,
                        Event_WinStreak, FreeGift_FirstStarLeague, GlobalOffer, InAppReview, LocalOffer_StarPack,
                        LocalOffer_WelcomeOffer, PowerPackShopUnlocked, SignInReminder, VipConversion_FinalDay,
                        VipConversion_MaxTier, VipConversion_SeasonStart)

/// The announcements that are due on arriving home, in order: the free gift, the events, and at most one other.
class AppRequestsHomeScreenAnnouncements : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// A player with negative sentiment has just had a match that brought nothing, and is not asked for a review.
    std::vector<HomeScreenAnnouncement> Execute(bool hasNegativeSentiment);

private:
    /// A rule that fails is logged and counts as not due.
    bool IsDue(HomeScreenAnnouncement announcement, const UserProfile& profile, const Ref<IQdLogger>& logger,
               bool hasNegativeSentiment) const;
    bool ShouldShow(HomeScreenAnnouncement announcement, const UserProfile& profile, const Ref<IQdLogger>& logger,
                    bool hasNegativeSentiment) const;
    bool ShouldShow_InAppReview(const UserProfile& profile, const Ref<IQdLogger>& logger, bool hasNegativeSentiment) const;
};

} // namespace Quandrel::Games::Vtx
