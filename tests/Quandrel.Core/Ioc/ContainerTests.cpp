/*
 * Builds containers from small interfaces and classes and checks what comes out: which
 * registration answers, which instances are shared, who disposes them and what an error says.
 * Registrations go into a builder, Build turns them into a container, and scopes begun from it
 * look in themselves first and then further out. The classes near the end have an awkward layout
 * on purpose, to test the pointers that are handed out.
 */
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

namespace Quandrel {
namespace {

// Object is a virtual base of both interfaces, so a Store has one Object between them.
struct IReader : virtual Object {};
struct IWriter : virtual Object {};
struct Store final : IReader, IWriter, QdBase {};

struct Shop final : Object {
    Shop(Ref<IReader> reader, const Ref<IWriter>& writer) : Reader(std::move(reader)), Writer(writer) {}
    // Called by the container once the object is made. A factory can ask for the class's own kind
    // because it makes nothing until it is called; a direct reference, as in Selfish, would go
    // round in a circle.
    void Inject(Factory<Shop> shops) { Shops = shops; }

    Ref<IReader> Reader;
    Ref<IWriter> Writer;
    std::optional<Factory<Shop>> Shops;
};

struct Offer final : Object {
    // The price comes from the caller of Create and the reader from the container.
    Offer(int price, Ref<IReader>) : Price(price) {}

    int Price;
};

struct Selfish final : Object {
    explicit Selfish(Ref<Selfish>) {}
};

TEST(ContainerTest, SharesSingletonsAndInjectsThemIntoNewInstances) {
    Testing::MainLoop loop;
    {
        ContainerBuilder builder;
        builder.RegisterSingleton<Store, IReader, IWriter>();
        builder.RegisterInstance<Shop>();
        const auto container = builder.Build();

        // The scope is a temporary, yet the shop made in it stays usable, and its singleton is the
        // one the outer container gives.
        const auto shop = container->BeginLifetimeScope("child")->Resolve<Shop>();
        EXPECT_EQ(shop->Reader, shop->Writer);
        EXPECT_EQ(shop->Reader, container->Resolve<IReader>());
        EXPECT_NE((*shop->Shops)(), shop);
        // Store is registered under its two interfaces alone, so it cannot be asked for by its own
        // type.
        EXPECT_FALSE(container->IsRegistered<Store>());
        // Create works for a class that was never registered; just the arguments not given are
        // looked up.
        EXPECT_EQ(container->Create<Offer>(7)->Price, 7);

        container->Dispose();
        EXPECT_TRUE(shop->Reader.As<Store>()->IsDisposed());
    }
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST(ContainerTest, TheLastRegistrationCountsAndEachLifetimeScopeHasItsOwn) {
    const auto existing = Make<Store>();
    ContainerBuilder builder;
    builder.RegisterInstancePerLifetime<Store, IReader, IWriter>([](Container&) { return Make<Store>(); });
    // The later registration answers for IReader, while the earlier one still serves IWriter and
    // still counts in ResolveAll, hence 2.
    builder.RegisterSingleton<IReader>(existing);
    const auto container = builder.Build();

    EXPECT_EQ(container->Resolve<IReader>(), existing);
    EXPECT_EQ(container->ResolveAll<IReader>().size(), 2U);
    EXPECT_EQ(container->Resolve<IWriter>(), container->Resolve<IWriter>());
    EXPECT_NE(container->Resolve<IWriter>(), container->BeginLifetimeScope()->Resolve<IWriter>());

    container->Dispose();
    // The container did not make this object, so it does not dispose it, unlike the Store it made
    // itself in the test above.
    EXPECT_FALSE(existing->IsDisposed());
}

TEST(ContainerTest, AScopeFindsItsOwnRegistrationBeforeThoseFurtherOut) {
    const auto outer = Make<Store>();
    const auto inner = Make<Store>();
    ContainerBuilder builder;
    builder.RegisterSingleton<IReader>(outer);
    builder.RegisterSingleton<IWriter>(outer);
    const auto container = builder.Build();
    const auto child =
        container->BeginLifetimeScope("child", [&](ContainerBuilder& own) { own.RegisterSingleton<IReader>(inner); });
    const auto grandchild = child->BeginLifetimeScope();

    EXPECT_EQ(grandchild->Resolve<IReader>(), inner);
    EXPECT_EQ(grandchild->Resolve<IWriter>(), outer);
    EXPECT_EQ(container->Resolve<IReader>(), outer);
    // Resolving stops at the nearest scope, but ResolveAll gathers from them all: inner from the
    // child and outer from the container.
    EXPECT_EQ(grandchild->ResolveAll<IReader>().size(), 2U);
    EXPECT_THROW(grandchild->Resolve<Shop>(), QdException);
    container->Dispose();
}

// Services behind virtual bases, of a registered class with room before them, made by a factory as a kind derived from it.
struct IPriced : virtual Object {
    virtual int Price() const = 0;
};
struct IDiscounted : virtual IPriced {};
struct Padding {
    std::int64_t Filler[3]{};
};
struct Ledger : Padding, IReader, IDiscounted, QdBase {
    int Price() const override { return 1; }
    void Inject(Ref<IWriter> writer) { Writer = std::move(writer); }

    Ref<IWriter> Writer;
};
struct Notes {
    std::string Text = "audited";
};
// Notes comes first, so the Ledger part does not start where the object starts, and virtual bases
// lie where the most derived class puts them. An offset worked out for a plain Ledger would
// therefore point to the wrong place here.
struct AuditedLedger final : Notes, Ledger {
    int Price() const override { return 2; }
};

TEST(ContainerTest, ReachesEachServiceOfAComponentWhereADynamicCastWould) {
    ContainerBuilder builder;
    builder.RegisterSingleton<Ledger, IReader, IDiscounted, IPriced>([](Container&) { return Make<AuditedLedger>(); });
    builder.RegisterInstance<Store, IWriter>();
    const auto container = builder.Build();

    for (const Ref<Container>& scope : {container, container->BeginLifetimeScope()}) {
        const Ref<IPriced> priced = scope->Resolve<IPriced>();
        EXPECT_EQ(priced->Price(), 2);
        // The cast finds the right address at run time from the object itself, so it is the
        // measure for the pointer that the container gives.
        EXPECT_EQ(priced.Get(), dynamic_cast<IPriced*>(scope->Resolve<IReader>().Get()));
        EXPECT_EQ(scope->Resolve<IDiscounted>().Get(), dynamic_cast<IDiscounted*>(priced.Get()));
        // Injection reaches Ledger's Inject even though a factory made the object, and made it as
        // a derived class.
        EXPECT_TRUE(dynamic_cast<Ledger&>(*priced).Writer);
        EXPECT_EQ(scope->ResolveAll<IReader>().front().Get(), scope->Resolve<IReader>().Get());
    }
    container->Dispose();
}

TEST(ContainerTest, NamesWhatIsMissingOrCircular) {
    ContainerBuilder builder;
    builder.RegisterSingleton<Shop>();
    builder.RegisterSingleton<Selfish>();
    // Build does not complain about a missing or circular dependency; both come to light on
    // resolving.
    const auto container = builder.Build();

    EXPECT_THAT([&] { container->Resolve<Shop>(); },
                testing::ThrowsMessage<QdException>(testing::ContainsRegex("Shop.*IReader' has not been registered")));
    EXPECT_THAT([&] { container->Resolve<Selfish>(); }, testing::ThrowsMessage<QdException>(testing::HasSubstr("Circular")));
}

} // namespace
} // namespace Quandrel
