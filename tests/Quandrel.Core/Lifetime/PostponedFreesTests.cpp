#include "Quandrel.Core/Lifetime/PostponedFrees.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Quandrel {
namespace {

/// Leaves its mark when it is freed, and holds the next link of a chain.
class Link final : public Object {
public:
    Link(std::string& trace, char mark, Ref<Link> next = nullptr) : trace(trace), mark(mark), next(std::move(next)) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() override { trace += mark; }

private:
    std::string& trace;
    char mark;
    Ref<Link> next;
};

TEST(PostponedFreesTest, WhatGoesWhilePostponingIsGoneAtOnceButFreedLaterOneObjectAtATimeInTurn) {
    std::string trace;
    const std::int64_t live = Object::LiveCount();
    Ref<Link> chain = Make<Link>(trace, 'a', Make<Link>(trace, 'b', Make<Link>(trace, 'c')));
    Ref<Link> single = Make<Link>(trace, 'd');
    const Weak<Link> link(chain);
    {
        const PostponingFrees postpone;
        chain = nullptr;
        single = nullptr;
    }
    EXPECT_TRUE(link.IsExpired());
    EXPECT_EQ(Object::LiveCount(), live + 4);
    EXPECT_EQ(PostponedFreesLeft(), 2U);

    EXPECT_FALSE(FreePostponed(0));
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(FreePostponed(1));
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(FreePostponed());
    // What a freed object held joins the back of the queue.
    EXPECT_EQ(trace, "adbc");
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_EQ(PostponedFreesLeft(), 0U);

    Make<Link>(trace, 'e');
    EXPECT_EQ(trace, "adbce");
}

} // namespace
} // namespace Quandrel
