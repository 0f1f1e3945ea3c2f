#pragma once

#include "Engine/Graphics/Models.h"
#include "Engine/Scene/SceneObject.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

/// Makes the models that every arena is built from. Each call gives a new object, which the caller owns.
class ModelLibrary final : public virtual Object {
public:
    Ref<Engine::SceneObject> Arena_Barriers_Brody() const { return Load("Models/Arena/Barriers/Brody"); }
    Ref<Engine::SceneObject> Arena_Floors_Brody() const { return Load("Models/Arena/Floors/Brody"); }
    Ref<Engine::SceneObject> Arena_Nets_Brody() const { return Load("Models/Arena/Nets/Brody"); }
    Ref<Engine::SceneObject> Arena_Tables_Brody() const { return Load("Models/Arena/Tables/Brody"); }

    /// Throws `std::invalid_argument` when there is no such model.
    Ref<Engine::SceneObject> Load(std::string_view path) const { return Engine::CreateModel(path); }
};

} // namespace Quandrel::Games::Vtx
