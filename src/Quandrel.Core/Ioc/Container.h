#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quandrel {

class Container;
class ContainerBuilder;

/// As a constructor parameter, it resolves its service when called, each time: for cycles, and for instances made on demand.
template <class T>
class Factory {
public:
    explicit Factory(Weak<Container> container) : container(std::move(container)) {}

    Ref<T> operator()() const;

private:
    Weak<Container> container;
};

namespace Detail {

/// Names a service type by an address. Unlike `typeid` it also works for a type that is only declared.
struct ServiceKey {
    const char* (*Signature)();
};

template <class T>
const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline constexpr ServiceKey KeyOf{&SignatureOf<T>};

/// A component as it was made: the whole, and the part that is its registered class, from which each of its services is
/// reached by a static cast. A dynamic cast from `Object` down through the virtual bases of a service costs a thousand
/// instructions, and use cases resolve their services at every call.
struct Made {
    Ref<Object> Whole;
    void* Component = nullptr;
};

/// How one component is made, and how long it is shared.
struct Registration final : Object {
    enum class Lifetimes { PerDependency, PerLifetimeScope, Singleton };

    Lifetimes Lifetime = Lifetimes::PerDependency;
    bool IsOwned = true; // an object that existed before is not the container's to dispose
    Callback<Made(Container&)> Create;
    void (*Autowire)(Container&, void* component) = nullptr;
};

/// A component under one of its service types.
struct Service {
    Ref<Registration> Component;
    void* (*Cast)(void* component); ///< From the registered class to the service.
};

using ServiceMap = std::unordered_map<const ServiceKey*, std::vector<Service>>;

/// Stands for one parameter of a constructor, and turns into whichever service that parameter asks for.
struct Dependency {
    template <class T>
    operator Ref<T>() const;

    template <class T>
    operator Factory<T>() const;

    Container& Source;
};

template <std::size_t>
using DependencyAt = Dependency;

} // namespace Detail

/// Builds services with their dependencies and shares them. It is a scope: disposing it disposes the shared components that it
/// made, newest first. A component may ask for `Ref<Container>` itself. Main thread only.
class Container final : public QdBase {
public:
    Container(Detail::ServiceMap services, const Ref<Container>& parent, std::string tag);

    const std::string& Tag() const { return tag; }

    /// A child that sees this container's services and the further ones, and is disposed with it.
    Ref<Container> BeginLifetimeScope(std::string tag = {}, const Callback<void(ContainerBuilder&)>& configure = nullptr);

    /// The service as registered last; throws `QdException` when it is missing or depends on itself.
    template <class T>
    Ref<T> Resolve() {
        if constexpr (std::is_same_v<T, Container>) {
            return this;
        } else {
            return Typed<T>(Resolve(Detail::KeyOf<T>));
        }
    }

    template <class T>
    bool IsRegistered() {
        return !Find(Detail::KeyOf<T>).empty();
    }

    /// Null when the service is not registered.
    template <class T>
    Ref<T> ResolveOptional() {
        return IsRegistered<T>() ? Resolve<T>() : nullptr;
    }

    /// Every component registered as this service, in the order of registration.
    template <class T>
    std::vector<Ref<T>> ResolveAll() {
        std::vector<Ref<T>> all;
        for (const Provider& provider : Find(Detail::KeyOf<T>)) {
            all.push_back(Typed<T>(Provide(Detail::KeyOf<T>, provider)));
        }
        return all;
    }

    /// Makes a class that needs no registration: the given arguments go first, services fill the remaining parameters.
    template <class T, class... Leading>
    Ref<T> Create(Leading&&... leading) {
        const Ref<T> created = Construct<T>(std::index_sequence<>(), std::forward<Leading>(leading)...);
        Autowire(*created);
        return created;
    }

    /// Calls the object's `Inject(Ref<A>, Ref<B>...)` when it has one: for the services of a base class, and for cycles.
    template <class T>
    void Autowire(T& component) {
        if constexpr (requires { &T::Inject; }) {
            CallInject(component, &T::Inject);
        }
    }

private:
    friend class ContainerBuilder;

    struct Instance {
        Ref<Object> Component;
        void* Service;
    };

    struct Provider {
        Container* Registrar;
        const Detail::Service* Service;
    };

    template <class T>
    static Ref<T> Typed(const Instance& instance) {
        return instance.Component.Alias(static_cast<T*>(instance.Service));
    }

    /// Uses the constructor that takes the fewest services.
    template <class T, std::size_t... Index, class... Leading>
    Ref<T> Construct(std::index_sequence<Index...>, Leading&&... leading) {
        constexpr std::size_t MaxDependencies = 40;
        if constexpr (std::is_constructible_v<T, Leading..., Detail::DependencyAt<Index>...>) {
            return Adopt(new T(std::forward<Leading>(leading)..., Detail::DependencyAt<Index>{*this}...));
        } else if constexpr (sizeof...(Index) < MaxDependencies && !std::is_abstract_v<T>) {
            return Construct<T>(std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Leading>(leading)...);
        } else {
            static_assert(false,
                          "The class is abstract, or has no public constructor that takes only Ref and Factory parameters.");
        }
    }

    template <class T, class Base, class... Parameters>
    void CallInject(T& component, void (Base::*inject)(Parameters...)) {
        (component.*inject)(Detail::DependencyAt<sizeof(Parameters)>{*this}...);
    }

    void OnDrained() override;

    std::vector<Provider> Find(const Detail::ServiceKey& key);
    Instance Resolve(const Detail::ServiceKey& key);
    Instance Provide(const Detail::ServiceKey& key, const Provider& provider);
    Detail::Made Activate(const Detail::ServiceKey& key, const Detail::Registration& registration);

    Detail::ServiceMap services;
    Weak<Container> parent;
    std::string tag;
    std::unordered_map<const Detail::Registration*, Detail::Made> shared;
    std::vector<const Detail::Registration*> underConstruction;
};

template <class T>
Ref<T> Factory<T>::operator()() const {
    return container.Lock()->template Resolve<T>();
}

template <class T>
Detail::Dependency::operator Ref<T>() const {
    return Source.Resolve<T>();
}

template <class T>
Detail::Dependency::operator Factory<T>() const {
    return Factory<T>(&Source);
}

} // namespace Quandrel
