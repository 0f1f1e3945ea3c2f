#include "Engine/Graphics/Shader.h"
#include "Engine/Runtime.h"

#include <benchmark/benchmark.h>

namespace Quandrel::Engine {
namespace {

/// Listing every shader that the resources declare, as the loading screen does in one frame of a window.
void ListShaders(benchmark::State& state) {
    Runtime runtime({.Headless = true});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Shader::Declared());
    }
}

BENCHMARK(ListShaders)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Engine
