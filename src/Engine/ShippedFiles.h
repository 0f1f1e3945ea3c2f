#pragma once

#include "Quandrel.Core/Async/Task.h"

namespace Quandrel::Engine::ShippedFiles {

/// Looks, on another thread and without loading them, at every font that a font catalog names and at every picture and sound
/// among the resources, and reads every model, so that the start fails at once for one that cannot be loaded, rather than a
/// screen for ever lacking it or every match failing to open. Fails with `MissingDataException` naming the first such file:
/// missing, cut short or not of its kind.
Task<> Check();

} // namespace Quandrel::Engine::ShippedFiles
