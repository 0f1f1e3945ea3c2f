#include "Engine/Platform/Resources.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

namespace Quandrel::Engine::Resources {

namespace {

std::filesystem::path BesideExecutable() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(folder ? folder.get() : ".") / "resources";
}

std::filesystem::path& ChosenRoot() {
    static std::filesystem::path root = BesideExecutable();
    return root;
}

} // namespace

const std::filesystem::path& Root() {
    return ChosenRoot();
}

void SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

std::filesystem::path PathOf(std::string_view resourcePath) {
    return Root() / resourcePath;
}

bool Exists(std::string_view resourcePath) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(resourcePath), ignored);
}

std::optional<std::string> Read(std::string_view resourcePath) {
    const std::ifstream file(PathOf(resourcePath), std::ios::binary);
    if (!file || !Exists(resourcePath)) {
        return std::nullopt;
    }

    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace Quandrel::Engine::Resources
