#include "Engine/Graphics/ShaderPreparation.h"

#include "Engine/Graphics/Shader.h"
#include "Engine/Runtime.h"

#include <iterator>

namespace Quandrel::Engine {

namespace {

/// Of a frame's time; it takes on one shader all the same. A software device spends a millisecond or two on one when its
/// cache on disk has it, several the first time it meets a kind of shader, and tens when the cache is cold.
constexpr std::chrono::milliseconds FrameShare{3};
/// Of all the time since it began, so that a cold cache slows the screen that carries it only so much.
constexpr int LargestShareDivisor = 4;

} // namespace

void ShaderPreparation::OnAttach() {
    if (Runtime::Current().DrawsEveryFrame()) {
        ListenTo(FramePhase::EndOfFrame);
    }
}

void ShaderPreparation::OnEndOfFrame() {
    if (IsDone()) {
        return;
    }

    const Clock::time_point now = Clock::now();
    if (!waiting) {
        waiting = Shader::Declared();
        start = now;
    }
    if (spent * LargestShareDivisor > now - start) {
        return;
    }

    // One that the device is still compiling stays for a later frame.
    int tries = 0;
    for (auto next = waiting->begin(); next != waiting->end() && (tries++ == 0 || Clock::now() - now < FrameShare);) {
        next = Runtime::Current().PrepareShader(*next) ? waiting->erase(next) : std::next(next);
    }
    spent += Clock::now() - now;
    if (waiting->empty()) {
        // What the device keeps for compiling would lie idle for the rest of the run.
        Runtime::Current().ReleaseShaderCompiler();
    }
}

} // namespace Quandrel::Engine
