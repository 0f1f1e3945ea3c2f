#include "Quandrel.Games.Core.Engine/Screen/Layer.h"

#include <fmt/format.h>

namespace Quandrel::Games {

int Layer::NameToLayerOrdinal(std::string_view name) {
    const std::optional<int> layer = Engine::Layers::Find(name);
    if (!layer) {
        throw MissingLayerException(name);
    }
    return *layer;
}

std::string Layer::ToString() const {
    return fmt::format("Layer {} [{}]", Value, Engine::Layers::NameOf(Value));
}

} // namespace Quandrel::Games
