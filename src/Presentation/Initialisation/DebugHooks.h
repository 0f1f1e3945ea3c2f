#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"

#include <typeinfo>
#include <utility>

namespace Quandrel::Games::Vtx {

struct InitContext;

/// Lets a development build add to the start-up, after the last stage.
class IDebugInit : public virtual Object {
public:
    virtual void Init(const InitContext& context) = 0;
};

class NullDebugInit final : public IDebugInit {
public:
    void Init(const InitContext&) override {}
};

class IDebugMenu : public virtual Object {
public:
    virtual void AddContent(const std::type_info& content, const Ref<IScope>& scope) = 0;
    virtual void CloseMenu() = 0;
};

/// The way to a development build's menu. Without one it does nothing.
class DebugMenu {
public:
    static void Initialise(Ref<IDebugMenu> menu) { inner = std::move(menu); }

    template <class Content>
    static void AddContent(const Ref<IScope>& scope) {
        if (inner) {
            inner->AddContent(typeid(Content), scope);
        }
    }

    static void CloseMenu() {
        if (inner) {
            inner->CloseMenu();
        }
    }

private:
    static inline Ref<IDebugMenu> inner;
};

} // namespace Quandrel::Games::Vtx
