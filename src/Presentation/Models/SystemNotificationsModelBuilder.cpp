/*
 * Looks up a notification's title and body under ids made from its kind, with a season number
 * worked into the body when one is given. For "newSeason" the ids are
 * "external.notifications.local.newSeason.title" and the same with ".body".
 */
#include "Presentation/Models/SystemNotificationsModelBuilder.h"

#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"

#include <utility>

namespace Quandrel::Games::Vtx {

SystemNotificationsModelBuilder::SystemNotificationsModelBuilder(Ref<UserProfileProvider> profileProvider,
                                                                 Ref<ITextProvider> textProvider)
    : profileProvider(std::move(profileProvider)), textProvider(std::move(textProvider)) {}

SystemNotificationsModelBuilder::Model SystemNotificationsModelBuilder::Build(const std::string& kind,
                                                                              std::optional<int> seasonNum) const {
    const std::string id = "external.notifications.local." + kind;
    // Giving a number selects formatting, even if that number is 0. The title never receives it.
    const Text body =
        seasonNum ? textProvider->Format_WithException(id + ".body", *seasonNum) : textProvider->Get_WithException(id + ".body");
    return {.Title = textProvider->Get_WithException(id + ".title"), .Body = body};
}

int SystemNotificationsModelBuilder::SeasonNum() const {
    // Read from the provider at each call, so no season number is kept here.
    return profileProvider->Get()->SeasonNum();
}

} // namespace Quandrel::Games::Vtx
