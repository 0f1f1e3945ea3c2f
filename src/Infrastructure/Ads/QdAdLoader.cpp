/*
 * Loads an advert unit and retries after growing delays when a try fails. `Load` starts a try
 * through `LoadInternal`; the unit's events then either settle the shared task or lead to
 * `LoadWithExponentialBackoff`, which waits and calls `LoadInternal` again. `isRetrying` allows
 * one wait at a time, and `loadTcs` holds the task that callers share.
 */
#include "Infrastructure/Ads/QdAdLoader.h"

#include "Application/Services/Ads/Ads.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

/// Doubles with each try, between ten seconds and a minute.
int RetryDelayInSeconds(int attempt) {
    // Tries 1 to 3 give 2, 4 and 8, raised to 10; then come 16 and 32, and from the sixth on 64 is
    // cut to 60. Capping the exponent keeps the shift from overflowing.
    return std::clamp(1 << std::min(attempt, 6), 10, 60);
}

} // namespace

QdAdLoader::QdAdLoader(const Ref<IScope>& scope, const CancellationToken& token, Ref<IQdAdUnit> adUnit, Ref<IQdLogger> logger)
    : QdBase(scope), adUnit(std::move(adUnit)), logger(std::move(logger)) {
    token.Register({this, &QdAdLoader::OnCancelled});
    this->adUnit->Loaded.Add(this, {this, &QdAdLoader::OnAdLoaded});
    this->adUnit->LoadFailed.Add(this, {this, &QdAdLoader::OnAdLoadFailed});
}

Task<> QdAdLoader::Load() {
    logger->Info("Load.");
    if (!IsNullOrCompleted(loadTcs)) {
        logger->Info("Load already in progress. Returning existing task.");
        return loadTcs->Task();
    }

    // The new task must exist before `LoadInternal`, which completes it at once if the unit is
    // already ready. A retry still waiting is cancelled, as this load takes its place.
    const Task<> load = loadTcs.emplace().Task();
    retryCts.TryCancel();
    LoadInternal();
    return load;
}

// Schedules a load after the next backoff delay; the connection itself is not checked here.
void QdAdLoader::LoadWhenInternetBecomesAvailable() {
    logger->Info("LoadWhenInternetBecomesAvailable.");
    LoadWithExponentialBackoff().SurfaceErrors();
}

void QdAdLoader::LoadInternal() {
    logger->Info("LoadInternal.");
    try {
        if (!adUnit->IsReady()) {
            logger->Info("Loading.");
            adUnit->Load();
            return;
        }

        // No load is started on this path, so the pending task is completed directly, without
        // raising `Available`.
        logger->Info("Load called when ad unit is already loaded. Ignoring.");
        if (const auto load = loadTcs) {
            load->TrySetResult();
        }
    } catch (...) {
        logger->Warning("Unable to LoadInternal.", {Arg::Exception(std::current_exception())});
        LoadWithExponentialBackoff().SurfaceErrors(); // No event will come, and every later caller would share the dead load.
    }
}

void QdAdLoader::OnAdLoaded() {
    logger->Info("OnAdLoaded");
    if (adUnit->IsReady()) {
        logger->Info("OnAdLoaded - ready");
        // The next failure starts again from the shortest delay.
        retryAttempts = 0;
        OnAdAvailable();
    } else {
        logger->Warning("OnAdLoaded: Ad unit is loaded but not ready. Retrying.");
        // Fails the pending task before the retry, so a later success reaches its callers only
        // through `Available`.
        OnAdUnavailable();
        LoadWithExponentialBackoff().SurfaceErrors();
    }
}

void QdAdLoader::OnAdAvailable() {
    logger->Info("OnAdAvailable.");
    try {
        if (const auto load = loadTcs) {
            load->TrySetResult();
        }
        Available.Invoke();
    } catch (...) {
        logger->Warning("OnAdAvailable error when invoking TCS or Available event.", {Arg::Exception(std::current_exception())});
    }
}

void QdAdLoader::OnAdUnavailable() {
    logger->Info("OnAdUnavailable.");
    TryOrLog(logger, "OnAdUnavailable error when invoking TCS or Unavailable event.", [&] {
        if (const auto load = loadTcs) {
            load->TrySetException(AdUnavailableException());
        }
        Unavailable.Invoke();
    });
}

// Leaves the shared task pending and does not raise `Unavailable`; callers simply wait through the
// retries.
void QdAdLoader::OnAdLoadFailed(const QdAdError& error) {
    try {
        logger->Error("OnAdLoadFailed",
                      {Arg::Int("error_code", error.ErrorCode), Arg::String("error_message", error.ErrorMessage)});
        LoadWithExponentialBackoff().SurfaceErrors();
    } catch (...) {
        logger->Warning("OnAdLoadFailed error when handling failure.", {Arg::Exception(std::current_exception())});
    }
}

Task<> QdAdLoader::LoadWithExponentialBackoff() {
    if (std::exchange(isRetrying, true)) {
        logger->Info("LoadWithExponentialBackoff: Already retrying. Ignoring.");
        co_return;
    }

    Task<> wait;
    try {
        const int delay = RetryDelayInSeconds(++retryAttempts);
        logger->Info("LoadWithExponentialBackoff.",
                     {Arg::Int("delay_in_secs", delay), Arg::Int("retry_attempts", retryAttempts)});
        // Each wait gets a fresh source, since the former one may already be cancelled.
        retryCts = {};
        wait = Task<>::Delay(QdTime::Secs(delay), retryCts.Token());
    } catch (...) {
        isRetrying = false; // else no failure would ever be retried again
        logger->Warning("Error in LoadWithExponentialBackoff.", {Arg::Exception(std::current_exception())});
        co_return;
    }

    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        // `retryAttempts` is kept, so a cancelled wait does not shorten later delays.
        isRetrying = false;
        logger->Info("LoadWithExponentialBackoff: Retry cancelled.");
        co_return;
    }

    // Cleared before loading, because a failed load comes back to this method and would be ignored
    // while the flag is set.
    isRetrying = false;
    logger->Info("LoadWithExponentialBackoff: loading.");
    LoadInternal();
}

void QdAdLoader::OnCancelled() {
    logger->Info("Inside Register callback.");
    retryCts.TryCancel();
}

void QdAdLoader::OnDispose() {
    retryCts.TryCancel();
    loadTcs.reset();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
