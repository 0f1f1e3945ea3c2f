#pragma once

#include "Quandrel.Core/Ioc/Container.h"

#include <type_traits>
#include <utility>

namespace Quandrel {

/// Collects registrations: `builder.RegisterSingleton<Wallet, IWallet>();` builds a `Wallet` from the `Ref`s that its constructor
/// asks for. A component is reachable only as the services named, or as itself when none is. Each operation also takes an
/// explicit factory, `[](Container& container) { return Make<Wallet>(...); }`. Of several registrations the last one counts.
class ContainerBuilder {
public:
    template <class Component>
    using FactoryOf = std::type_identity_t<Callback<Ref<Component>(Container&)>>;

    /// The default factory.
    template <class Component>
    static Ref<Component> Construct(Container& container) {
        return container.Construct<Component>(std::index_sequence<>());
    }

    /// One shared instance, made when first asked for.
    template <class Component, class... Services>
    void RegisterSingleton(FactoryOf<Component> factory = &Construct<Component>) {
        Register<Component, Services...>(Lifetimes::Singleton, std::move(factory));
    }

    /// Shares an object that exists already.
    template <class Component, class... Services>
    void RegisterSingleton(std::type_identity_t<Ref<Component>> existing) {
        Register<Component, Services...>(Lifetimes::Singleton, [existing] { return existing; })->IsOwned = false;
    }

    /// A new instance for each resolution.
    template <class Component, class... Services>
    void RegisterInstance(FactoryOf<Component> factory = &Construct<Component>) {
        Register<Component, Services...>(Lifetimes::PerDependency, std::move(factory));
    }

    /// One instance per lifetime scope.
    template <class Component, class... Services>
    void RegisterInstancePerLifetime(FactoryOf<Component> factory = &Construct<Component>) {
        Register<Component, Services...>(Lifetimes::PerLifetimeScope, std::move(factory));
    }

    /// A module is any type with `Load(ContainerBuilder&)`.
    template <class Module, class... Arguments>
    void RegisterModule(Arguments&&... arguments) {
        Module{std::forward<Arguments>(arguments)...}.Load(*this);
    }

    /// Hands the registrations over to the container, leaving the builder empty: copying them, a few hundred at the game's
    /// start, cost that frame more than registering them.
    Ref<Container> Build() { return Make<Container>(std::exchange(services, {}), nullptr, "root"); }

private:
    friend Container;

    using Lifetimes = Detail::Registration::Lifetimes;

    template <class Component, class Service>
    static void* CastTo(void* component) {
        return static_cast<Service*>(static_cast<Component*>(component));
    }

    template <class Component, class... Services>
    Ref<Detail::Registration> Register(Lifetimes lifetime, FactoryOf<Component> factory) {
        static_assert((std::is_convertible_v<Component*, Services*> && ...), "A component must implement its services.");

        const auto registration = Make<Detail::Registration>();
        registration->Lifetime = lifetime;
        registration->Create = [factory = std::move(factory)](Container& container) {
            const Ref<Component> made = factory(container);
            return Detail::Made{made, made.Get()};
        };
        if constexpr (requires { &Component::Inject; }) {
            registration->Autowire = [](Container& container, void* made) { container.Autowire(*static_cast<Component*>(made)); };
        }

        if constexpr (sizeof...(Services) == 0) {
            services[&Detail::KeyOf<Component>].push_back({registration, &CastTo<Component, Component>});
        }
        (services[&Detail::KeyOf<Services>].push_back({registration, &CastTo<Component, Services>}), ...);
        return registration;
    }

    Detail::ServiceMap services;
};

} // namespace Quandrel
