/*
 * Takes the length limits from the validator service and the name from the profile as they stand
 * at build time, so later profile changes don't reach the model.
 */
#include "Presentation/Screens/ChangeName/ChangeNameModel.h"

#include "Application/Services/UserNameValidator.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx::Screens::ChangeName {

ChangeNameModel ChangeNameModelBuilder::Build() const {
    const auto validator = Resolve<UserNameValidator>();
    return {.MaxNameLength = validator->MaxLength(), .MinNameLength = validator->MinLength(), .Name = Profile()->Name()};
}

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
