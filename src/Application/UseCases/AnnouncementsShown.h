#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/History/UserHistory.h"

namespace Quandrel::Games::Vtx {

/// Whether the current season has yet to be announced. The first never is.
class SeasonAnnouncementStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

    int CurSeasonNum() const;
    bool IsPending() const;
    void Shown(int seasonNum);
};

using ISeasonAnnouncementStatus = SeasonAnnouncementStatus;

// Each of the following records that something has been shown, so that it is not announced again.

/// Also hands over the gift.
class AppShowedFreeGiftHsa : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class AppShowedNewSeasonAnnouncement : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(int seasonNum);
};

class AppShowedPowerPackShopUnlockedHsa : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class AppShowedSignInReminderHsa : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class AppShowedSkinEventScreen : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(SkinEventId skinEventId);
};

class AppShowedSpecialPackOfferScreen : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(SpecialPackType id);
};

class AppShowedVipConversionAnnouncement : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(VipConversionType conversionType);
};

class AppShowedWelcomePartyReminderAnnouncement : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class AppShowedWelcomePartyScreen : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class AppShowedWinStreakEventAnnouncement : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
