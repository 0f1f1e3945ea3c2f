#include "Application/UseCases/UseCaseBase.h"

#include "Application/Config/VtxConfig.h"
#include "Application/IAnalytics.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>

namespace Quandrel::Games::Vtx {

Ref<UserProfile> UseCaseBase::Profile() const {
    return Resolve<IUserProfileProvider>()->Get();
}

Ref<IAnalytics> UseCaseBase::Analytics() const {
    return Resolve<IAnalytics>();
}

Ref<VtxConfig> UseCaseBase::Config() const {
    return Resolve<VtxConfig>();
}

Ref<IQdLogger> UseCaseBase::Logger() {
    // By name: `IUseCase` is an alias, so its type goes by another name, under which no logger is registered.
    return QdLog::GetForTag("IUseCase");
}

void UseCaseBase::LogStandardError(const Args& args) const {
    Args all = {Arg::Exception(std::current_exception()), Arg::String("use-case", ShortNameOf(typeid(*this))),
                Arg::String("use-case-full", FullNameOf(typeid(*this)))};
    all.insert(all.end(), args.begin(), args.end());
    Logger()->Error("Error executing UseCase.", all);
}

Arg UseCaseBase::CharacterArg(CharacterId characterId) {
    return Arg::Enum("character", characterId);
}

} // namespace Quandrel::Games::Vtx
