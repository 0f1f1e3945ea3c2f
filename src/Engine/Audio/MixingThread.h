#pragma once

#include <span>

struct ALCdevice_struct;

/// The thread beside the main one on which a mixer without a sound card renders a frame's sound into memory, after the
/// frame, so that the main thread's frames keep their caches for their own work. The sound library's state is one for the
/// whole program, and a mix renders what it was told before it started, so the main thread waits for a mix that is under way
/// before it calls the library at all: then what is mixed, sample for sample, never depends on how quickly either thread
/// was. A mix is always awaited before the next one starts.
namespace Quandrel::Engine::MixingThread {

/// Returns at once. Renders as many frames of the device's stereo sound as fit in the memory given, which the caller keeps
/// and leaves alone until `Await` has returned.
void Start(ALCdevice_struct* device, std::span<float> into);

/// Returns once the mix started last is done; at once when there is none.
void Await();

} // namespace Quandrel::Engine::MixingThread
