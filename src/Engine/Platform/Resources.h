#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files that come with the game, by their path (with its extension) in the folder "resources" beside the executable.
namespace Quandrel::Engine::Resources {

const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

std::filesystem::path PathOf(std::string_view resourcePath);
bool Exists(std::string_view resourcePath);
std::optional<std::string> Read(std::string_view resourcePath);

} // namespace Quandrel::Engine::Resources
