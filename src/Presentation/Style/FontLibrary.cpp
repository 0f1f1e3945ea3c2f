#include "Presentation/Style/FontLibrary.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

constexpr std::string_view Folder = "Fonts";

} // namespace

const Engine::Font* FontLibrary::Load(std::string_view name) {
    // A font is kept for the life of the process, and every label asks for its own: one found is found again by its name,
    // without its path being made and searched for.
    static std::vector<std::pair<std::string, const Engine::Font*>> found;
    if (const auto known = std::ranges::find(found, name, &std::pair<std::string, const Engine::Font*>::first);
        known != found.end()) {
        return known->second;
    }

    try {
        const Engine::Font* const font = Engine::Font::Load(std::string(Folder) + "/" + std::string(name));
        if (font) {
            found.emplace_back(name, font);
        }
        return font;
    } catch (...) {
        QdLog::Error("Unable to load font '" + std::string(name) + "'.", std::current_exception());
        throw;
    }
}

void FontLibrary::ReadAhead() {
    Engine::Font::ReadCatalogMeanwhile(std::string(Folder));
}

Task<> FontLibrary::Prepare(const Locale& language) {
    return Engine::Font::Prepare(std::string(Folder), std::string(language.CultureCode));
}

} // namespace Quandrel::Games::Vtx
