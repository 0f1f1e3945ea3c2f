#pragma once

namespace Quandrel::Engine {

/// Sets how the allocator keeps and gives back memory, before any thread but the main one asks it for any.
void TuneAllocator();

} // namespace Quandrel::Engine
