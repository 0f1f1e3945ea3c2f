#pragma once

#include "Engine/Graphics/Models.h"
#include "Engine/Scene/SceneObject.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

/// Makes the models that every arena is built from. Each call gives a new object, which the caller owns.
class ModelLibrary final : public virtual Object {
public:
    Ref<Engine::SceneObject> Arena_Barriers_Brody() const { return Load(ArenaBarriers); }
    Ref<Engine::SceneObject> Arena_Floors_Brody() const { return Load(ArenaFloors); }
    Ref<Engine::SceneObject> Arena_Nets_Brody() const { return Load(ArenaNets); }
    Ref<Engine::SceneObject> Arena_Tables_Brody() const { return Load(ArenaTables); }

    /// Has every arena model read on another thread, so that the frame that builds the arena need not read them.
    void PrepareArena() const { Engine::PrepareModels({ArenaBarriers, ArenaFloors, ArenaNets, ArenaTables}); }

    /// Throws `std::invalid_argument` when there is no such model.
    Ref<Engine::SceneObject> Load(std::string_view path) const { return Engine::CreateModel(path); }

private:
    static constexpr std::string_view ArenaBarriers = "Models/Arena/Barriers/Brody";
    static constexpr std::string_view ArenaFloors = "Models/Arena/Floors/Brody";
    static constexpr std::string_view ArenaNets = "Models/Arena/Nets/Brody";
    static constexpr std::string_view ArenaTables = "Models/Arena/Tables/Brody";
};

} // namespace Quandrel::Games::Vtx
