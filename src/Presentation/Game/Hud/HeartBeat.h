#pragma once

namespace Quandrel::Games::Vtx {

/// Broadcast in every frame in which player 1's beating heart has changed its size.
struct HeartBeat {
    float Scale = 0;
};

} // namespace Quandrel::Games::Vtx
