/*
 * Asks the engine for a shader by name and logs a warning on a miss, leaving the caller to handle
 * the null.
 */
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

const Engine::Shader* ShaderStore::Item(std::string_view name) {
    const Engine::Shader* const shader = Engine::Shader::Find(name);
    if (!shader) {
        QdLog::Warning("Unable to load Shader from Resource: 'Shaders/" + std::string(name) + "'");
    }
    return shader;
}

} // namespace Quandrel::Games
