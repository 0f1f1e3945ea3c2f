/*
 * Finds the registration behind a service, makes its component and shares it for as long as its
 * lifetime says. Resolve chooses the registration, Provide the container that is to hold the
 * instance, and Activate makes and stores it. Making a component resolves its constructor's
 * dependencies through the same path, so one request can recurse through a whole graph.
 */
#include "Quandrel.Core/Ioc/Container.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"

#include <algorithm>

namespace Quandrel {

namespace {

using Lifetimes = Detail::Registration::Lifetimes;

std::string NameOf(const Detail::ServiceKey& key) {
    const std::string_view signature = key.Signature(); // "... [T = Name]"
    // Skips past "= " and drops the closing bracket, so "[T = Name]" gives "Name".
    const std::size_t start = signature.find("= ") + 2;
    return std::string(signature.substr(start, signature.size() - start - 1));
}

void Release(const Ref<Object>& component) {
    component->Retire(); // also a service that is no scope has its Held fields emptied
    if (const auto disposable = component.As<IDisposable>()) {
        disposable->Dispose();
    }
}

} // namespace

Container::Container(Detail::ServiceMap services, const Ref<Container>& parent, std::string tag)
    : services(std::move(services)), parent(parent), tag(std::move(tag)) {}

Ref<Container> Container::BeginLifetimeScope(std::string childTag, const Callback<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    configure(builder);

    const auto child = Make<Container>(std::move(builder.services), this, std::move(childTag));
    const CompleteToken membership = Join(child);
    // Joined before the child has made any component, so with release running newest first, this
    // comes after all of them.
    child->Join([membership] { membership.Complete(); });
    return child;
}

void Container::OnDrained() {
    // The exchange empties the member before the old contents are destroyed, so a destructor that
    // reaches back finds an empty map. The instances go first, as their keys point to
    // registrations that the services hold.
    std::exchange(shared, {});
    std::exchange(services, {});
}

std::vector<Container::Provider> Container::Find(const Detail::ServiceKey& key) {
    const Ref<Container> outer = parent.Lock();
    // Outer registrations come first, so the last entry is the one that Resolve would choose.
    std::vector<Provider> providers = outer ? outer->Find(key) : std::vector<Provider>();

    if (const auto found = services.find(&key); found != services.end()) {
        for (const Detail::Service& service : found->second) {
            providers.push_back({this, &service});
        }
    }
    return providers;
}

Container::Instance Container::Resolve(const Detail::ServiceKey& key) {
    // The last of `Find`'s list, found without making the list: the nearest container that registers the service, and its
    // last registration. A use case resolves its services at every call.
    Ref<Container> container = this;
    while (container) {
        if (const auto found = container->services.find(&key); found != container->services.end() && !found->second.empty()) {
            // Provide runs on this container, not on the one found, so a component per scope that
            // the root registers is still made and shared here.
            return Provide(key, {container.Get(), &found->second.back()});
        }
        container = container->parent.Lock();
    }
    throw QdException("The requested service '" + NameOf(key) + "' has not been registered.");
}

Container::Instance Container::Provide(const Detail::ServiceKey& key, const Provider& provider) {
    const Detail::Registration& registration = *provider.Service->Component;
    // A singleton is made by the container that registered it and takes its dependencies from
    // there, even when a child asks.
    Container& owner = registration.Lifetime == Lifetimes::Singleton ? *provider.Registrar : *this;

    const auto found = owner.shared.find(&registration);
    const Detail::Made made = found != owner.shared.end() ? found->second : owner.Activate(key, registration);
    // A factory may return null, which is passed on without a cast.
    return {made.Whole, made.Whole ? provider.Service->Cast(made.Component) : nullptr};
}

Detail::Made Container::Activate(const Detail::ServiceKey& key, const Detail::Registration& registration) {
    // A Factory parameter does not trip this by itself, as it resolves nothing until it is called.
    if (std::ranges::find(underConstruction, &registration) != underConstruction.end()) {
        throw QdException("Circular dependency on the service '" + NameOf(key) + "'.");
    }

    Detail::Made made;
    underConstruction.push_back(&registration);
    try {
        made = registration.Create(*this);
        underConstruction.pop_back();
    } catch (...) {
        // Nested creations have removed their own entries by now, so the last one is this
        // registration, and a later attempt can start afresh.
        underConstruction.pop_back();
        throw QdException("Unable to create the service '" + NameOf(key) + "'. " + MessageOf(std::current_exception()),
                          std::current_exception());
    }

    if (made.Whole && registration.Lifetime != Lifetimes::PerDependency) {
        // Stored before Autowire runs, so an Inject that leads back to this component finds it
        // instead of making another. A null result is not stored, and the factory is asked again
        // next time.
        shared.emplace(&registration, made);
        if (registration.IsOwned) {
            // Dependencies that this container made during Create have joined already, so they are
            // released after the component that uses them.
            Join([component = made.Whole] { Release(component); });
        }
    }
    if (made.Whole && registration.Autowire != nullptr) {
        registration.Autowire(*this, made.Component);
    }
    return made;
}

} // namespace Quandrel
