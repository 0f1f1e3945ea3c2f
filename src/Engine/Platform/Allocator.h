#pragma once

namespace Quandrel::Engine {

/// Sets how the allocator keeps and gives back memory, before any thread but the main one asks it for any.
void TuneAllocator();

/// Has the allocator sort into its lists, by size, the blocks freed since it last did, which otherwise wait for the next
/// request that its lists cannot serve at once: a frame that freed some sorts them at little cost for each.
void TidyFreedBlocks();

} // namespace Quandrel::Engine
