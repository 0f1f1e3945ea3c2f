#pragma once

#include "Application/UseCases/UseCaseFactory.h"
#include "Quandrel.Core/Ioc/Container.h"

#include <utility>

namespace Quandrel::Games {
class TextProvider;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class UserProfile;
class VtxConfig;

/// How screens, presenters and model builders reach the application. None of it works before the constructor has returned.
class ServiceAccess {
public:
    /// Called by the container that makes the object.
    void Inject(const Ref<Container>& source) { container = source; }

protected:
    template <class Service>
    Ref<Service> Resolve() const {
        return container.Lock()->Resolve<Service>();
    }

    /// A use case or rule.
    template <class UseCase>
    Ref<UseCase> Use() const {
        return Resolve<UseCaseFactory>()->Get<UseCase>();
    }

    /// A presenter, builder or other class that needs no registration; services fill its constructor after `leading`.
    template <class Class, class... Leading>
    Ref<Class> Construct(Leading&&... leading) const {
        return container.Lock()->Create<Class>(std::forward<Leading>(leading)...);
    }

    /// What a new `Builder` builds from the arguments.
    template <class Builder, class... Args>
    auto BuildModel(Args&&... args) const {
        return Construct<Builder>()->Build(std::forward<Args>(args)...);
    }

    /// The live profile. It is changed only through use cases.
    Ref<UserProfile> Profile() const;
    Ref<VtxConfig> Config() const;

private:
    Weak<Container> container;
};

/// The base of the classes whose `Build` makes a model from the player's present state.
class ModelBuilder : public virtual Object, public ServiceAccess {
protected:
    static TextProvider& Texts();
};

} // namespace Quandrel::Games::Vtx
