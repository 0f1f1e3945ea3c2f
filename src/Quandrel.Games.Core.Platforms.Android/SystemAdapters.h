#pragma once

#include "Quandrel.Games.Core.Platforms.Android/AndroidBridge.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"

namespace Quandrel::Games {

/// Asks the plug-in for the store's review dialog.
class InAppReviewAdapter final : public IInAppReviewAdapter {
public:
    explicit InAppReviewAdapter(const Ref<IAndroidBridge>& bridge);

    void RequestReview() override;

private:
    Ref<IAndroidObject> nativeAdapter;
};

/// Reads the device's settings through the plug-in.
class SystemAdapter final : public ISystemAdapter {
public:
    static constexpr std::string_view ClassName = "games.quandrel.core.SystemAdapter";

    explicit SystemAdapter(const Ref<IAndroidBridge>& bridge) : instance(bridge->CreateObject(ClassName)) {}

    std::optional<std::string> GetSystemCulture() override;

private:
    Ref<IAndroidObject> instance;
};

/// This platform does not ask before adverts track.
class AdTrackingAuthAdapter final : public IAdTrackingAuthAdapter {
public:
    AdTrackingAuthStatus GetStatus() override { return AdTrackingAuthStatus::None; }
    Task<AdTrackingAuthStatus> RequestAuthAsync() override { return Task<AdTrackingAuthStatus>::FromResult(GetStatus()); }
};

} // namespace Quandrel::Games
