#include "Presentation/Services/GamePages.h"

#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Text/Ascii.h"

#include <fmt/format.h>

#include <filesystem>

namespace Quandrel::Games::Vtx::GamePages {

namespace {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(file).lexically_normal().string()) {
        // A folder's name may hold what an address cannot; letters, digits and the path's own marks stay as they are.
        const bool plain = IsAsciiLetterOrDigit(c) || std::string_view("/-._~").contains(c);
        address += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return address;
}

} // namespace

std::string Address(std::string_view configured, std::string_view page, std::string_view language) {
    if (!configured.empty()) {
        return std::string(configured);
    }

    const std::string translated = fmt::format("Pages/{}/{}.html", language, page);
    return FileAddress(
        Engine::Resources::PathOf(Engine::Resources::Exists(translated) ? translated : fmt::format("Pages/en-US/{}.html", page)));
}

} // namespace Quandrel::Games::Vtx::GamePages
