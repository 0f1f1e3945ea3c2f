#include "Engine/Graphics/Texture.h"
#include "Engine/Support/Faults.h"
#include "Quandrel.Core/Async/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace Quandrel::Engine {
namespace {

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

} // namespace
} // namespace Quandrel::Engine
