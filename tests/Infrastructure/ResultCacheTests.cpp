/*
 * Checks that a cached result is handed out by reference rather than duplicated. The board type
 * counts its copies through a shared counter, and the test asks twice for one key within its
 * two-minute lifetime, running the loop after each request so that the task can finish.
 */
#include "Infrastructure/ResultCache.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

/// Counts the copies made of it, as a large board would cost them.
struct Board {
    explicit Board(int& copies) : copies(&copies) {}
    Board(const Board& other) : copies(other.copies) { ++*copies; }
    Board(Board&&) noexcept = default;
    Board& operator=(const Board& other) {
        copies = other.copies;
        ++*copies;
        return *this;
    }
    Board& operator=(Board&&) noexcept = default;
    ~Board() = default;

    // Points at the test's own counter, which must outlive each board. Moves carry the pointer
    // along without counting.
    int* copies;
};

TEST(ResultCacheTest, KeepsAResultAndHandsItOutAgainWithoutCopyingIt) {
    Testing::MainLoop loop;
    const Ref<ResultCache> cache = Make<ResultCache>();
    int copies = 0;
    int executed = 0;
    const auto execute = [&copies, &executed] {
        ++executed;
        return Task<Result<Board>>::FromResult(Board(copies));
    };

    const auto fetched = cache->GetOrExecute<Board>("boards", QdTime::Mins(2), execute);
    loop.Frame();
    const auto kept = cache->GetOrExecute<Board>("boards", QdTime::Mins(2), execute);
    loop.Frame();

    ASSERT_TRUE(fetched.IsCompletedSuccessfully() && kept.IsCompletedSuccessfully());
    EXPECT_TRUE(fetched.Result().IsSuccess() && kept.Result().IsSuccess());
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(copies, 0);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Infrastructure
