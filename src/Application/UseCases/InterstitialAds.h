#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Quandrel.Core/Async/Task.h"

namespace Quandrel::Games::Vtx {

// None of these lets a failure reach the screen.

class AppRequestsPrepareInterstialAdForMatchResults : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(bool isP1Winner);
};

class AppRequestsShowInterstialAdForMatchResults : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// Completes when the advert has closed, or at once when there is none.
    Task<> ExecuteAsync(bool isP1Winner);
};

class AppRequestsCanShowAdsConsentDialog : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

/// Readies the next part of the dialog, for the frames before the player asks for it. False once none is left, or when
/// readying it failed.
class AppRequestsPrepareAdsConsentDialog : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

class UserRequestsAdsConsentDialog : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Task<> Execute();
};

} // namespace Quandrel::Games::Vtx
