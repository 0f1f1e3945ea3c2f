#include "Presentation/Style/FontLibrary.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx {

const Engine::Font* FontLibrary::Load(std::string_view name) {
    try {
        return Engine::Font::Load("Fonts/" + std::string(name));
    } catch (...) {
        QdLog::Error("Unable to load font '" + std::string(name) + "'.", std::current_exception());
        throw;
    }
}

Task<> FontLibrary::Prepare(const Locale& language) {
    return Engine::Font::Prepare("Fonts", std::string(language.CultureCode));
}

} // namespace Quandrel::Games::Vtx
