#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Localisation/Locale.h"

namespace Quandrel::Games::Vtx {

/// Restarts the app in another language.
class UserRequestsLocaleChange : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(const Locale& locale);
};

/// Opens the platform's list of achievements.
class UserRequestsGameCenterDashboard : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

/// Has the platform ask the player for a review.
class AppRequestsInAppReview : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// Already fulfilled, whatever happened.
    IPromise<> Execute();
};

} // namespace Quandrel::Games::Vtx
