#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// The tables by which the loader links the program and the libraries that it has loaded: their relocations, which it reads
/// once as it loads an object, and the symbols that they share with their names, which it reads as it looks symbols up,
/// nearly all of them then. Their pages would stay resident for as long as the process runs: about 5 MB of the game's own,
/// and 9 MB of relocations and 4 MB of symbols of the software renderer's compiler.
namespace Quandrel::Engine::LinkingTables {

/// Each loaded object's tables, where they lie in a part of it that is never written.
std::vector<std::span<const std::byte>> Loaded();

/// Gives back the pages that lie wholly within the tables of the objects loaded so far, and returns how many bytes they
/// hold. What is given back is read again from the file, unchanged, should anything read it: a symbol looked up later.
std::size_t Release();

} // namespace Quandrel::Engine::LinkingTables
