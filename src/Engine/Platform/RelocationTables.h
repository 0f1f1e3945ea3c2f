#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// The tables of relocations in the program and the libraries that it has loaded. The loader reads each table once, as it
/// loads the object, and its pages would stay resident for as long as the process runs: about 5 MB of the game's own and
/// 9 MB of the software renderer's compiler.
namespace Quandrel::Engine::RelocationTables {

/// Each loaded object's tables, where they lie in a part of it that is never written.
std::vector<std::span<const std::byte>> Loaded();

/// Gives back the pages that lie wholly within the tables of the objects loaded so far, and returns how many bytes they
/// hold. What is given back is read again from the file, unchanged, should anything read it.
std::size_t Release();

} // namespace Quandrel::Engine::RelocationTables
