/*
 * Does the part of registering that is the same for every component type.
 */
#include "Quandrel.Core/Ioc/ContainerBuilder.h"

#include <utility>

namespace Quandrel {

Ref<Detail::Registration> ContainerBuilder::NewRegistration(Lifetimes lifetime, Callback<Detail::Made(Container&)> create,
                                                            void (*autowire)(Container&, void*)) {
    const auto registration = Make<Detail::Registration>();
    registration->Lifetime = lifetime;
    registration->Create = std::move(create);
    registration->Autowire = autowire;
    return registration;
}

void ContainerBuilder::Add(const Detail::ServiceKey& key, const Ref<Detail::Registration>& registration, void* (*cast)(void*)) {
    // A component with two services is listed under both with the same registration, so a
    // singleton remains one object whichever service is asked for.
    services[&key].push_back({registration, cast});
}

} // namespace Quandrel
