#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quandrel::Games {

/// What passes to and from the plug-in; the first alternative is "nothing".
using BridgeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;
using BridgeArgs = std::vector<BridgeValue>;

/// A function handed to the plug-in's native library, which may call it on any thread.
using NativeCallback = Callback<void(const BridgeArgs&)>;

/// An object of one of the plug-in's classes.
class IAndroidObject : public virtual Object {
public:
    /// From any thread, which it first attaches to the plug-in's runtime. It throws what the method throws.
    virtual BridgeValue CallStatic(std::string_view method, const BridgeArgs& args = {}) = 0;
};

/// The way to the game's native plug-in, whose classes and functions are known by name.
class IAndroidBridge : public virtual Object {
public:
    virtual Ref<IAndroidObject> CreateObject(std::string_view className) = 0;

    /// Calls a function of a native library that takes callbacks.
    virtual void RegisterCallbacks(std::string_view library, std::string_view function,
                                   std::vector<NativeCallback> callbacks) = 0;
};

} // namespace Quandrel::Games
