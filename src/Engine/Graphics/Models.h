#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/SceneObject.h"

#include <initializer_list>
#include <string_view>

namespace Quandrel::Engine {

/// Reads Wavefront OBJ text: positions as they stand (with an optional colour after them), texture coordinates and faces.
/// Throws for a malformed line.
Mesh ParseModel(std::string_view text);

/// Reads these models on another thread, ahead of the first objects made of them, which take what it read and wait for it
/// only if it has yet to end. A model already read, or being read, is left as it is.
void PrepareModels(std::initializer_list<std::string_view> resourcePaths);

/// A new root object with a `MeshGraphic` of the model resource at a path such as "Models/Arena/Tables/Brody".
/// Throws `std::invalid_argument` when there is none. Each model is read once, and later objects copy its triangles.
Ref<SceneObject> CreateModel(std::string_view resourcePath);

} // namespace Quandrel::Engine
