/*
 * Makes one sticker per avatar in the repo's order, which the view turns into grid places by
 * index. The selected avatar comes from the profile, and each status from a use case.
 */
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"

#include "Application/UseCases/Avatars.h"
#include "Domain.Static/Repos/AvatarRepo.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

AvatarSelectModel AvatarSelectModelBuilder::Build() const {
    const auto avatars = Resolve<AvatarRepo>();
    const auto requestStatus = Use<AppRequestsAvatarStatus>();
    const AvatarId selected = Profile()->SelectedAvatar();

    AvatarSelectModel model;
    for (const Avatar& avatar : *avatars) {
        // Any other status leaves both flags false, and the view then shows a silhouette without a
        // tap handler.
        const AvatarStatus status = requestStatus->Execute(avatar.Id);
        model.Stickers.push_back({.AvatarId = avatar.Id,
                                  .IsCollected = status == AvatarStatus::Collected,
                                  .IsPurchasable = status == AvatarStatus::AvailableToPurchase,
                                  .IsSelected = avatar.Id == selected});
    }
    return model;
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
