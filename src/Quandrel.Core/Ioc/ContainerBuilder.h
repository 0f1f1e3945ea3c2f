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

    // Each kind of registration comes with and without a factory: the default one is called as it is, rather than through a
    // callback made for each registration, which costs the game's start a heap block and the code that makes it at each.

    /// One shared instance, made when first asked for.
    template <class Component, class... Services>
    void RegisterSingleton() {
        Register<Component, Services...>(Lifetimes::Singleton, &Construct<Component>);
    }

    template <class Component, class... Services>
    void RegisterSingleton(FactoryOf<Component> factory) {
        Register<Component, Services...>(Lifetimes::Singleton, std::move(factory));
    }

    /// Shares an object that exists already.
    template <class Component, class... Services>
    void RegisterSingleton(std::type_identity_t<Ref<Component>> existing) {
        Register<Component, Services...>(Lifetimes::Singleton, [existing](Container&) { return existing; })->IsOwned = false;
    }

    /// A new instance for each resolution.
    template <class Component, class... Services>
    void RegisterInstance() {
        Register<Component, Services...>(Lifetimes::PerDependency, &Construct<Component>);
    }

    template <class Component, class... Services>
    void RegisterInstance(FactoryOf<Component> factory) {
        Register<Component, Services...>(Lifetimes::PerDependency, std::move(factory));
    }

    /// One instance per lifetime scope.
    template <class Component, class... Services>
    void RegisterInstancePerLifetime() {
        Register<Component, Services...>(Lifetimes::PerLifetimeScope, &Construct<Component>);
    }

    template <class Component, class... Services>
    void RegisterInstancePerLifetime(FactoryOf<Component> factory) {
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

    /// `factory` is anything that makes a `Ref<Component>` from the container.
    template <class Component, class... Services, class Factory>
    Ref<Detail::Registration> Register(Lifetimes lifetime, Factory factory) {
        static_assert((std::is_convertible_v<Component*, Services*> && ...), "A component must implement its services.");

        void (*autowire)(Container&, void*) = nullptr;
        if constexpr (requires { &Component::Inject; }) {
            autowire = [](Container& container, void* made) { container.Autowire(*static_cast<Component*>(made)); };
        }
        const Ref<Detail::Registration> registration = NewRegistration(
            lifetime,
            [factory = std::move(factory)](Container& container) {
                const Ref<Component> made = factory(container);
                return Detail::Made{made, made.Get()};
            },
            autowire);

        if constexpr (sizeof...(Services) == 0) {
            Add(Detail::KeyOf<Component>, registration, &CastTo<Component, Component>);
        }
        (Add(Detail::KeyOf<Services>, registration, &CastTo<Component, Services>), ...);
        return registration;
    }

    // What every registration does lies out of line: the game's start registers a few hundred components, each once, so a
    // copy of it in each registration was code that the start read from memory for the first time, and only once.
    static Ref<Detail::Registration> NewRegistration(Lifetimes lifetime, Callback<Detail::Made(Container&)> create,
                                                     void (*autowire)(Container&, void*));
    void Add(const Detail::ServiceKey& key, const Ref<Detail::Registration>& registration, void* (*cast)(void*));

    Detail::ServiceMap services;
};

} // namespace Quandrel
