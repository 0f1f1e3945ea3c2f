/*
 * Keeps two onboarding counters in a local name-value store. The object itself holds no count, so
 * each read, increment and reset goes straight to the store.
 */
#pragma once

#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx {

/// Counts, across runs, how often the player has begun each part of the onboarding.
class AnalyticsState {
public:
    explicit AnalyticsState(Ref<ILocalNameValueStore> store) : store(std::move(store)) {}

    int Onboarding_FirstMatchStart_Count() const { return store->GetInt(FirstMatchStarts); }
    int Onboarding_TutorialStart_Count() const { return store->GetInt(TutorialStarts); }

    // Reads the stored count and writes it back one higher. The saturating add keeps a count that
    // has reached the int maximum from overflowing.
    void CountFirstMatchStart() { store->SetInt(FirstMatchStarts, SaturatingAdd(Onboarding_FirstMatchStart_Count(), 1)); }
    void CountTutorialStart() { store->SetInt(TutorialStarts, SaturatingAdd(Onboarding_TutorialStart_Count(), 1)); }

    void Reset() {
        store->Delete(FirstMatchStarts);
        store->Delete(TutorialStarts);
    }

private:
    // These strings are the storage keys. If one changes, the count already saved under the old
    // key is no longer read.
    static constexpr char FirstMatchStarts[] = "onboarding_firstMatch_start_count";
    static constexpr char TutorialStarts[] = "onboarding_tutorial_start_count";

    Ref<ILocalNameValueStore> store;
};

} // namespace Quandrel::Games::Vtx
