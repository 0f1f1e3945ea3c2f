#pragma once

#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Games.Core.Engine/Audio/AudioSettings.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// The player's two settings for this device, sound and vibration. Both start switched on.
class SettingsStore final : public IAudioSettings {
public:
    explicit SettingsStore(Ref<ILocalNameValueStore> localStore) : localStore(std::move(localStore)) {}

    bool Audio() const { return audioEnabled.emplace(localStore->GetBool(AudioKey, true)); }
    void SetAudio(bool enabled) { localStore->SetBool(AudioKey, audioEnabled.emplace(enabled)); }

    bool Haptics() const { return localStore->GetBool(HapticsKey, true); }
    void SetHaptics(bool enabled) { localStore->SetBool(HapticsKey, enabled); }

    /// Every change of a volume asks this, so it is answered from memory.
    bool Enabled() const override { return audioEnabled ? *audioEnabled : Audio(); }

    static constexpr const char* HapticsKey = "haptics";

private:
    static constexpr const char* AudioKey = "audio";

    Ref<ILocalNameValueStore> localStore;
    mutable std::optional<bool> audioEnabled;
};

using ISettingsStore = SettingsStore;

} // namespace Quandrel::Games::Vtx
