#include "Engine/Audio/AudioDevice.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Quandrel::Engine {
namespace {

const SoundFormat Format{.Channels = 1, .Frequency = 8000, .Length = 800};
const SoundSamples Samples(800, 1000);

TEST(AudioDeviceTest, ABufferAskedForMeanwhileWhileTheMixerOpensIsMadeOnItOnceItHasOpened) {
    // As in a window, where no frame waits for the opening: the main thread has not taken the mixer over when the
    // decoding thread asks, as for a sound loaded in the game's first frames.
    const Ref<AudioDevice> device = Make<AudioDevice>(false);
    const std::optional<AudioDevice::MadeBuffer> made = AudioDevice::CreateBufferMeanwhile(Format, Samples);

    ASSERT_TRUE(made.has_value());
    while (!device->Open()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(device->Owns(*made));
}

} // namespace
} // namespace Quandrel::Engine
