#include "Engine/Graphics/Texture.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Faults.h"
#include "Engine/Support/TemporaryResources.h"
#include "Quandrel.Core/Async/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace Quandrel::Engine {
namespace {

class PictureSizesTest : public EngineTest {
protected:
    TemporaryResources resources;
};

TEST_F(PictureSizesTest, APictureTakesTheSizeThatTheListGivesAndOneLeftOutOfItTheSizeInItsHeader) {
    std::filesystem::create_directories(Resources::PathOf("Textures"));
    // A header that cannot be read: the picture's size can only have come from the list.
    resources.Add("Textures/Listed.png", "not a picture");
    resources.AddPicture("Textures/Unlisted", {3, 1, std::vector<std::uint8_t>(12, 255)});
    // Lines that are not a path, a width and a height leave their pictures to be read from their headers.
    for (const char* const misread : {"Textures/Negative", "Textures/Empty", "Textures/Unfinished", "Textures/Spaced"}) {
        resources.AddPicture(misread, {2, 5, std::vector<std::uint8_t>(40, 255)});
    }
    resources.Add(std::string(Texture::SizesFile), "Textures/Listed 64 32\nTextures/Negative -4 8\nTextures/Empty 0 8\n"
                                                   "Textures/Unfinished 12x 8\nTextures/Spaced  8\n 9\n\n");
    Texture::ReadSizesMeanwhile();
    Step();
    while (OutstandingWork::Any()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    struct Case {
        const char* path;
        std::optional<Vector2> size;
    };
    const Case cases[] = {{"Textures/Listed", Vector2(64, 32)}, {"Textures/Unlisted", Vector2(3, 1)},
                          {"Textures/Absent", std::nullopt},    {"Textures/Negative", Vector2(2, 5)},
                          {"Textures/Empty", Vector2(2, 5)},    {"Textures/Unfinished", Vector2(2, 5)},
                          {"Textures/Spaced", Vector2(2, 5)}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.path);
        const Ref<Texture> texture = Texture::Load(testCase.path);
        EXPECT_EQ(texture ? std::optional(texture->Size()) : std::nullopt, testCase.size);
    }
}

TEST(TextureTest, AWriteThatReachesNewRowsOfAFreshPageOnlyCopiesItsBlock) {
    const auto page = Make<Texture>("glyphs", 2048, 2048, PixelFormat::Red);
    page->Clear();
    page->Write(0, 0, 16, 4, std::vector<std::uint8_t>(16 * 4, 255));
    while (OutstandingWork::Any()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // A shelf of glyphs under the first: its rows (24 pages) are in memory already, and only the block is written; the
    // thread that brings in the next rows may cost its start a few.
    const std::vector<std::uint8_t> glyph(16 * 48, 255);
    const long before = MinorFaultsOfThisThread();
    page->Write(0, 4, 16, 48, glyph);
    page->Write(16, 4, 16, 48, glyph);
    // Under the sanitizers, which fault in pages of their own, what is left to check is that the page goes while its
    // rows are still being brought in without either touching the other's memory.
    if (FaultsAreTouchesAlone) {
        EXPECT_LT(MinorFaultsOfThisThread() - before, 10);
    }
}

TEST(TextureTest, ShelvesOfGlyphsWrittenFrameAfterFrameFindTheirRowsInMemory) {
    struct Case {
        const char* name;
        std::vector<int> shelfHeights;
    };
    const std::vector<Case> cases = {
        {"the first shelf of a fresh page", {48}},
        {"shelves of text", {20, 48, 48, 48}},
        {"shelves of the largest display lettering", {150, 150, 150}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto page = Make<Texture>("glyphs", 2048, 2048, PixelFormat::Red);
        page->Clear();
        int bottom = 0;
        for (const int height : testCase.shelfHeights) {
            // A frame apart, in which the thread that brings in rows has had its turn.
            while (OutstandingWork::Any()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const std::vector<std::uint8_t> glyph(std::size_t{64} * height, 255);
            const long before = MinorFaultsOfThisThread();
            page->Write(0, bottom, 64, height, glyph);
            page->Write(64, bottom, 64, height, glyph);
            if (FaultsAreTouchesAlone) {
                EXPECT_LT(MinorFaultsOfThisThread() - before, 10) << "the shelf at row " << bottom;
            }
            bottom += height;
        }
    }
}

} // namespace
} // namespace Quandrel::Engine
