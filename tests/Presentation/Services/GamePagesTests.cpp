/*
 * Pins how a page's address is chosen: a configured address is returned as it stands, otherwise a
 * file address under the resource root is built for the language, falling back to the en-US page.
 */
#include "Engine/Platform/Resources.h"
#include "Presentation/Services/GamePages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Quandrel::Games::Vtx {

namespace {

std::filesystem::path FileOf(const std::string& address) {
    EXPECT_TRUE(address.starts_with("file:///")) << address;
    return address.substr(std::string_view("file://").size());
}

} // namespace

TEST(GamePages, ASettingThatNamesAPageWins) {
    EXPECT_EQ(GamePages::Address("https://example.org/help", "Support", "de-DE"), "https://example.org/help");
}

TEST(GamePages, EveryLanguageHasBothPagesOrFallsBackToUsEnglish) {
    for (const char* language : {"de-DE", "en-GB", "en-US", "es-ES", "fr-FR", "it-IT", "ja-JP", "ko-KR", "pt-BR", "tr-TR"}) {
        for (const char* page : {"Privacy", "Support"}) {
            const std::filesystem::path file = FileOf(GamePages::Address("", page, language));
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
            const bool ownPage = std::string_view(language) != "en-GB";
            EXPECT_EQ(file.parent_path().filename(), ownPage ? language : "en-US") << file;
        }
    }
}

TEST(GamePages, AFolderNameThatAnAddressCannotHoldIsEscaped) {
    const std::filesystem::path original = Engine::Resources::Root();
    // The space and the # are what has to be escaped; the process id keeps test processes running
    // side by side out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("spinzy pages #" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Pages/en-US");
    std::ofstream(root / "Pages/en-US/Privacy.html") << "<p>";
    Engine::Resources::SetRoot(root);

    const std::string address = GamePages::Address("", "Privacy", "xx-XX");

    // The root is static, so it is put back before the checks; the address is a string of its own
    // and outlives the folder.
    Engine::Resources::SetRoot(original);
    std::filesystem::remove_all(root);
    EXPECT_NE(address.find("spinzy%20pages%20%23"), std::string::npos) << address;
    EXPECT_TRUE(address.ends_with("/Pages/en-US/Privacy.html")) << address;
}

} // namespace Quandrel::Games::Vtx
