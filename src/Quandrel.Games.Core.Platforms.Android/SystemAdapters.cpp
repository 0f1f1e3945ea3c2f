/*
 * Forwards review and locale requests to plug-in objects made in the constructors. An error in a
 * review request reaches the caller, while one in the locale lookup is logged and becomes an empty
 * result.
 */
#include "Quandrel.Games.Core.Platforms.Android/SystemAdapters.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

InAppReviewAdapter::InAppReviewAdapter(const Ref<IAndroidBridge>& bridge)
    : nativeAdapter(bridge->CreateObject("games.quandrel.core.InAppReviewAdapter")) {
    const NativeCallback onReviewCompleted = [] {}; // the store does not say whether a review was written
    bridge->RegisterCallbacks("core", "Register_InAppReviewCallbacks", {onReviewCompleted});
}

void InAppReviewAdapter::RequestReview() {
    QdLog::Debug("InAppReviewAdapter: nativeAdapter.requestReview");
    nativeAdapter->CallStatic("requestReview");
}

std::optional<std::string> SystemAdapter::GetSystemCulture() {
    // The catch also covers an answer that is not a string, for which std::get throws.
    try {
        return std::get<std::string>(instance->CallStatic("getDefaultLocale"));
    } catch (...) {
        QdLog::Error("Unable to GetSystemCulture.", std::current_exception());
        return std::nullopt;
    }
}

} // namespace Quandrel::Games
