#pragma once

#include <link.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

/// The code of the objects that the process has loaded. A library's code pages stay resident once run, for as long as the
/// process lives, even where they ran only once: a library's setup as it is loaded, and a software device's compiler, which
/// runs only while shaders are compiled (about 36 MB of it comes into memory as the window's context is made).
namespace Quandrel::Engine::LoadedCode {

/// The names of the objects loaded so far, the program itself by an empty one.
std::vector<std::string> Objects();

/// The objects loaded as the program started: itself and the libraries it was linked with. What is loaded later, a
/// window's graphics device among it, was loaded by what the program ran.
std::span<const std::string> Linked();

/// Visits each segment of code, run and never written, of the objects loaded since those named, while the loader holds
/// them, so that none is unloaded meanwhile and its room mapped anew.
void ForEachCodeLoadedSince(std::span<const std::string> before, const std::function<void(std::span<const std::byte>)>& visit);

/// Gives back the pages of code of the objects loaded since those named, and returns how many bytes they hold. What runs
/// again is read again from the file, unchanged, a page at a time.
std::size_t ReleaseLoadedSince(std::span<const std::string> before);

/// Whether the loader wrote into an object's segments that are otherwise never written, whose pages then no longer hold
/// what the file does.
bool RelocatesItsCode(const ElfW(Dyn) * dynamic);

/// Gives back the pages that lie wholly within bytes that were never written, and returns how many bytes they hold.
std::size_t ReleaseUnwritten(std::span<const std::byte> bytes);

} // namespace Quandrel::Engine::LoadedCode
