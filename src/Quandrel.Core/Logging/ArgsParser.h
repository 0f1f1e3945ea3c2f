#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Logging/Arg.h"

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel {

/// A read view over a list of arguments, which must outlive it.
class ArgsParser {
public:
    struct Selection {
        bool IncludeExceptions = true;
        bool IncludeFramework = false; // names that start with "_"
        bool SortByName = true;
    };

    explicit ArgsParser(std::span<const Arg> args);

    const std::vector<std::exception_ptr>& Exceptions() const { return exceptions; }

    /// The full texts of the exceptions, in order, as their arguments write them.
    std::vector<std::string> ExceptionTexts() const;

    /// In characters.
    std::size_t MaxNameLength() const { return maxNameLength; }
    std::string PaddingForName(std::string_view name) const;

    void ForEach(const Callback<void(const Arg&)>& action, Selection selection) const;

    /// Null when no argument has the name.
    const Arg* TryGet(std::string_view name) const;

    std::string GetAsString(std::string_view name, std::string_view defaultValue = {}, std::string_view format = {}) const;
    bool GetAsBool(std::string_view name, bool defaultValue = false) const { return Get(name).AsBool(defaultValue); }
    int GetAsInt(std::string_view name, int defaultValue = 0) const { return Get(name).AsInt(defaultValue); }
    float GetAsFloat(std::string_view name, float defaultValue = 0) const { return Get(name).AsFloat(defaultValue); }

    template <class T>
    T GetAs(std::string_view name, T defaultValue = {}) const {
        return Get(name).As<T>(std::move(defaultValue));
    }

private:
    /// An argument without a value stands in for a missing one.
    const Arg& Get(std::string_view name) const;

    std::span<const Arg> args;
    std::vector<std::exception_ptr> exceptions;
    std::size_t maxNameLength = 0;
};

namespace MessageTemplater {

/// Replaces "{name}", "{name:format}" and "{name,width}" by the argument of exactly that name.
std::string Fill(const std::string& message, const ArgsParser& parser);

} // namespace MessageTemplater

} // namespace Quandrel
