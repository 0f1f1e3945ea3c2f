#pragma once

#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

/// Hands out use cases and rules: `useCases->Get<UserSelectsAvatar>()->Execute(avatarId)`.
/// Any class derived from `UseCaseBase` will do; none needs registering.
class UseCaseFactory : public Object {
public:
    explicit UseCaseFactory(const Ref<Container>& container) : container(container) {}

    /// A new instance each time.
    template <class T>
    Ref<T> Get() const {
        return Make<T>(container.Lock());
    }

private:
    Weak<Container> container;
};

using IUseCaseFactory = UseCaseFactory;

} // namespace Quandrel::Games::Vtx
