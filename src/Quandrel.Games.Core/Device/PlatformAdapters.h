#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace Quandrel::Games {

/// Asks the store to show its review dialog.
class IInAppReviewAdapter : public virtual Object {
public:
    virtual void RequestReview() = 0;
};

class ISystemAdapter : public virtual Object {
public:
    /// A code such as "fr-FR"; nothing when it cannot be read.
    virtual std::optional<std::string> GetSystemCulture() = 0;
};

BOOST_DEFINE_ENUM_CLASS(AdTrackingAuthStatus, None, NotDetermined, Restricted, Denied, Authorized)

/// Whether the player allows adverts to track them, on platforms that ask.
class IAdTrackingAuthAdapter : public virtual Object {
public:
    virtual AdTrackingAuthStatus GetStatus() = 0;
    virtual Task<AdTrackingAuthStatus> RequestAuthAsync() = 0;
};

} // namespace Quandrel::Games
