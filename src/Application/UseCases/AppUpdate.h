/*
 * Declares the update status, the summary that pairs it with the running build, and the use cases
 * that produce the summary and open the store.
 */
#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Quandrel::Games::Vtx {

// The order matters: AppHasUpdatePending counts everything above None as pending, so None must
// stay first.
BOOST_DEFINE_ENUM_CLASS(UpdateStatus, None, Available, Recommended, Required)

struct ReleaseVersionSummary {
    std::string Environment;
    // The type is qualified because the member of the same name hides it inside the struct.
    Vtx::UpdateStatus UpdateStatus{};
    QdVersion Version;

    bool AppHasUpdatePending() const { return UpdateStatus > Vtx::UpdateStatus::None; }
    bool AppRequiresUpdate() const { return UpdateStatus == Vtx::UpdateStatus::Required; }
};

/// Which build is running, and how badly it needs an update.
class AppRequestsReleaseVersionSummary : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    ReleaseVersionSummary Execute();

private:
    UpdateStatus GetUpdateStatus(int releaseNumber) const;
};

/// Opens the game's store page.
class UserRequestsAppUpdate : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
