#pragma once

#include "Quandrel.Games.Core.Engine/Screen/Layer.h"

/// The engine layers that the game draws on.
namespace Quandrel::Games::Vtx::VtxLayers {

inline const Layer Debug{"Debug"};
inline const Layer Default{"Default"};
inline const Layer OrthoGui{"OrthoGui"};
inline const Layer OrthoGui_Debug{"OrthoGui_Debug"};

} // namespace Quandrel::Games::Vtx::VtxLayers
