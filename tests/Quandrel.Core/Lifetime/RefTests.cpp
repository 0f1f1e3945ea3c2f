#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Support/AllocatedBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quandrel {
namespace {

using Testing::AllocatedBytes;

/// Leaves its mark when it ends, and may hand out a link to itself or fail while it is made.
template <std::size_t Bytes>
class Marked final : public Object {
public:
    explicit Marked(std::string& trace, Weak<Object>* handedOut = nullptr, bool fail = false) : trace(trace) {
        if (handedOut != nullptr) {
            *handedOut = Weak<Object>(this);
        }
        if (fail) {
            throw std::runtime_error("half made");
        }
    }
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked&) = delete;
    ~Marked() override { trace += 'x'; }

private:
    std::string& trace;
    std::array<std::byte, Bytes> payload{};
};

using Small = Marked<64>;
using Large = Marked<64 * 1024>; // more than shares a block with its counts

template <class T>
class MadeObjectTest : public testing::Test {};

using Sizes = testing::Types<Small, Large>;
TYPED_TEST_SUITE(MadeObjectTest, Sizes);

TYPED_TEST(MadeObjectTest, EndsWithItsLastReferenceWhileItsLinksOnlyExpire) {
    std::string trace;
    const std::int64_t live = Object::LiveCount();
    Ref<TypeParam> made = Make<TypeParam>(trace);
    const Weak<TypeParam> link(made);
    Ref<TypeParam> copy = made;

    made = nullptr;
    EXPECT_EQ(link.Lock(), copy);
    const std::size_t allocated = AllocatedBytes();
    copy = nullptr;

    EXPECT_EQ(trace, "x");
    EXPECT_TRUE(link.IsExpired());
    EXPECT_FALSE(link.Lock());
    EXPECT_EQ(Object::LiveCount(), live);
    if constexpr (sizeof(TypeParam) > Detail::SharedBlock::MostShared) {
        // A large object gives its memory back at once, whatever still links to it.
        EXPECT_LT(AllocatedBytes() + sizeof(TypeParam) / 2, allocated);
    }
}

TYPED_TEST(MadeObjectTest, AConstructorThatFailsLeavesNothingAliveAndTheLinksItHandedOutExpire) {
    std::string trace;
    const std::int64_t live = Object::LiveCount();
    Weak<Object> handedOut;

    EXPECT_THROW(Make<TypeParam>(trace, &handedOut, true), std::runtime_error);
    EXPECT_THROW(Make<TypeParam>(trace, nullptr, true), std::runtime_error);

    EXPECT_EQ(trace, ""); // an object that was never whole is not destroyed, only its bases and fields
    EXPECT_TRUE(handedOut.IsSet());
    EXPECT_TRUE(handedOut.IsExpired());
    EXPECT_FALSE(handedOut.Lock());
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST(RefTest, SaysWhenItsObjectEndedUnderItAsOneOnTheStackDoes) {
    std::string trace;
    Ref<Small> held;
    {
        Small onStack(trace);
        held = Ref<Small>(&onStack);
        EXPECT_FALSE(held.IsEnded());
    }

    EXPECT_EQ(trace, "x");
    EXPECT_TRUE(held.IsEnded());
    EXPECT_FALSE(Ref<Small>().IsEnded());
    EXPECT_FALSE(Make<Small>(trace).IsEnded());
}

/// Makes another object as it is made, and holds one as a field.
class Nest final : public Object {
public:
    explicit Nest(std::string& trace) : Inner(Make<Small>(trace)), Field(trace) {}

    Ref<Small> Inner;
    Small Field;
};

/// A base that comes before `Object` and fails.
struct Failing {
    Failing() { throw std::runtime_error("before the object"); }
};

class AfterFailing final : public virtual Failing, public Object {};

TEST(MakeTest, ObjectsMadeOrHeldInsideAnotherAsItIsMadeKeepCountsOfTheirOwn) {
    std::string trace;
    const std::int64_t live = Object::LiveCount();
    Ref<Nest> nest = Make<Nest>(trace);
    const Weak<Small> inner(nest->Inner);
    const Weak<Small> field(&nest->Field);

    EXPECT_NE(&nest->ReferenceCounts(), &nest->Inner->ReferenceCounts());
    EXPECT_NE(&nest->ReferenceCounts(), &nest->Field.ReferenceCounts());
    EXPECT_TRUE(field.Lock());
    nest = nullptr;

    EXPECT_EQ(trace, "xx");
    EXPECT_TRUE(inner.IsExpired());
    EXPECT_TRUE(field.IsExpired());
    EXPECT_THROW(Make<AfterFailing>(), std::runtime_error);
    EXPECT_EQ(Object::LiveCount(), live);
}

} // namespace
} // namespace Quandrel
