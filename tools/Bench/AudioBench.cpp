#include "Engine/Audio/AudioSource.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace Quandrel::Engine {
namespace {

/// What the main thread spends starting a streamed loop and stopping it again before it has sounded; the goal is a few
/// microseconds, the decoding being done beside it.
void StreamStart(benchmark::State& state) {
    Runtime runtime({.Headless = true});
    const auto source = SceneObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("Audio/Music/Main1"));
    source->SetLoop(true);
    runtime.Step();

    for (auto _ : state) {
        source->Play();
        source->Stop();
    }
}

BENCHMARK(StreamStart)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Engine
