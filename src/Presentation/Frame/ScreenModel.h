#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

namespace Quandrel::Games::Vtx {

/// The model of any screen. Its type says which screen that is, so whoever opens one needs to know nothing else of it.
class ScreenModel {
public:
    template <class Model>
        requires(!std::same_as<Model, ScreenModel> && !std::invocable<Model>)
    ScreenModel(Model model) : ScreenModel(std::make_shared<Model>(std::move(model))) {}

    /// For a model that the opener goes on sharing, or that stands for several kinds.
    template <class Model>
    ScreenModel(std::shared_ptr<Model> model) : type(&typeid(Model)), value(std::move(model)) {}

    const std::type_info& Type() const { return *type; }

    /// Null for any other type than its own.
    template <class Model>
    std::shared_ptr<Model> As() const {
        return *type == typeid(Model) ? std::static_pointer_cast<Model>(value) : nullptr;
    }

private:
    const std::type_info* type;
    std::shared_ptr<void> value;
};

/// What a popup hands to its opener when it closes: any value, or nothing.
class PopupResult {
public:
    PopupResult() = default;

    template <class Value>
        requires(!std::same_as<Value, PopupResult>)
    PopupResult(Value result) : value(std::move(result)) {}

    bool HasValue() const { return value.has_value(); }

    /// Empty when there is no result, or one of another type.
    template <class Value>
    std::optional<Value> As() const {
        const Value* typed = std::any_cast<Value>(&value);
        return typed ? std::optional(*typed) : std::nullopt;
    }

private:
    std::any value;
};

} // namespace Quandrel::Games::Vtx
