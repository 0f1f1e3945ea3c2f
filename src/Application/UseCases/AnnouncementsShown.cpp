/*
 * Marks in the profile's history that a screen or announcement has been shown, then saves the
 * profile so that the mark is kept with it. SeasonAnnouncementStatus is the reading side for
 * seasons: it compares the current season with the last one announced, and does its own recording
 * through AppShowedNewSeasonAnnouncement. Showing the free gift changes more than the history, as
 * it can also collect the gift.
 */
#include "Application/UseCases/AnnouncementsShown.h"

#include "Application/UseCases/Avatars.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>

namespace Quandrel::Games::Vtx {

int SeasonAnnouncementStatus::CurSeasonNum() const {
    return Profile()->SeasonNum();
}

bool SeasonAnnouncementStatus::IsPending() const {
    // Declared outside the try so that the log entry can carry it; -1 there means that reading the
    // season itself failed.
    int seasonNum = -1;
    try {
        seasonNum = CurSeasonNum();
        // In season 2 with season 1 last announced, 2 > 1 and 1 < 2 make it pending; once 2 is
        // recorded, 2 < 2 ends it.
        return seasonNum > 1 && Profile()->History().LastSeasonAnnouncement() < seasonNum;
    } catch (...) {
        QdLog::Error("Unable to determine if the season announcment should be shown.",
                     {Arg::Int("season_num", seasonNum), Arg::Exception(std::current_exception())});
        return false;
    }
}

void SeasonAnnouncementStatus::Shown(int seasonNum) {
    Use<AppShowedNewSeasonAnnouncement>()->Execute(seasonNum);
}

void AppShowedFreeGiftHsa::Execute() {
    Guarded([&] {
        // The gift is collected only while it is available, but the mark is written either way.
        // One save covers both.
        if (Use<AppRequestsFreeGiftStatus>()->Execute().IsAvailable) {
            Profile()->CollectFreeGift();
        }
        Profile()->History().FreeGiftHsaShown();
        Profile()->Save();
    });
}

void AppShowedNewSeasonAnnouncement::Execute(int seasonNum) {
    Profile()->History().SeasonAnnouncementShown(seasonNum);
    Profile()->Save();
}

void AppShowedPowerPackShopUnlockedHsa::Execute() {
    Guarded([&] {
        Profile()->History().PowerPackShopUnlockedHsaShown();
        Profile()->Save();
    });
}

void AppShowedSignInReminderHsa::Execute() {
    Profile()->History().SignInReminderHsaShown();
    Profile()->Save();
}

void AppShowedSkinEventScreen::Execute(SkinEventId skinEventId) {
    Profile()->History().SkinEventShown(skinEventId);
    Profile()->Save();
}

void AppShowedSpecialPackOfferScreen::Execute(SpecialPackType id) {
    Guarded([&] {
        Profile()->History().SpecialPackOfferShown(id);
        Profile()->Save();
    });
}

void AppShowedVipConversionAnnouncement::Execute(VipConversionType conversionType) {
    // The season is recorded along with the type, so the same type can come up again in a later
    // season.
    Profile()->History().VipConversionHsaShown(Profile()->SeasonNum(), conversionType);
    Profile()->Save();
}

void AppShowedWelcomePartyReminderAnnouncement::Execute() {
    Profile()->History().WelcomePartyEventReminderHsaShown();
    Profile()->Save();
}

void AppShowedWelcomePartyScreen::Execute() {
    Profile()->History().WelcomePartyEventHsaShown();
    Profile()->Save();
}

void AppShowedWinStreakEventAnnouncement::Execute() {
    Profile()->History().WinStreakEventHsaShown();
    Profile()->Save();
}

} // namespace Quandrel::Games::Vtx
