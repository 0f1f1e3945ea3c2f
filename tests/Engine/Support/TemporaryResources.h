#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Platform/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Quandrel::Engine {

/// A resource folder with only the shaders and what a test adds; it is the engine's for as long as it lives.
class TemporaryResources {
public:
    TemporaryResources() {
        std::filesystem::create_directories(folder);
        std::filesystem::copy(original / "Shaders", folder / "Shaders", std::filesystem::copy_options::recursive);
        Resources::SetRoot(folder);
    }

    ~TemporaryResources() {
        Resources::SetRoot(original);
        std::filesystem::remove_all(folder);
    }

    void Add(const std::string& path, const std::string& content) const { std::ofstream(folder / path) << content; }
    void AddPicture(const std::string& path, const Bitmap& picture) const { picture.SavePng(folder / (path + ".png")); }

private:
    std::filesystem::path original = Resources::Root();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("spinzy-resources-" + std::to_string(getpid()));
};

} // namespace Quandrel::Engine
