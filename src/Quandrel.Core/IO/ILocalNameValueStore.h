#pragma once

#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace Quandrel {

/// Small typed values by name, kept between runs. A getter answers with the fallback when it has no usable value.
class ILocalNameValueStore : public virtual Object {
public:
    virtual void Delete(const std::string& name) = 0;

    virtual bool GetBool(const std::string& name, bool fallback = false) = 0;
    virtual void SetBool(const std::string& name, bool value) = 0;

    virtual DateTime GetDateTime(const std::string& name, DateTime fallback = {}) = 0;
    virtual void SetDateTime(const std::string& name, DateTime value) = 0;

    virtual int GetInt(const std::string& name, int fallback = 0) = 0;
    virtual void SetInt(const std::string& name, int value) = 0;
    virtual std::optional<int> GetNullableInt(const std::string& name, std::optional<int> fallback = std::nullopt) = 0;

    virtual std::optional<std::string> GetString(const std::string& name, std::optional<std::string> fallback = std::nullopt) = 0;
    virtual void SetString(const std::string& name, const std::string& value) = 0;
    /// Sets the text that `make` returns. A store that writes in the background may call it there, so it must touch nothing
    /// of the calling thread's.
    virtual void SetStringFrom(const std::string& name, std::function<std::string()> make) { SetString(name, make()); }
    virtual std::optional<std::string> TryGetString(const std::string& name) = 0;

    virtual TimeSpan GetTimeSpan(const std::string& name, TimeSpan fallback = {}) = 0;
    virtual void SetTimeSpan(const std::string& name, TimeSpan value) = 0;
    virtual std::optional<TimeSpan> TryGetTimeSpan(const std::string& name) = 0;

    /// Lets a store whose reads are slow start on the value now, off the calling thread, for its next read.
    virtual void ReadAhead(const std::string& /*name*/) {}

    template <class E>
    E GetEnum(const std::string& name, E fallback = {}) {
        return static_cast<E>(GetEnumValue(name, static_cast<int>(fallback)));
    }

    template <class E>
    void SetEnum(const std::string& name, E value) {
        SetEnumValue(name, static_cast<int>(value));
    }

protected:
    virtual int GetEnumValue(const std::string& name, int fallback) { return GetInt(name, fallback); }
    virtual void SetEnumValue(const std::string& name, int value) { SetInt(name, value); }
};

/// Keeps nothing, and answers with zero values whatever the fallback.
class NullLocalNameValueStore final : public ILocalNameValueStore {
public:
    void Delete(const std::string&) override {}
    bool GetBool(const std::string&, bool) override { return false; }
    void SetBool(const std::string&, bool) override {}
    DateTime GetDateTime(const std::string&, DateTime) override { return {}; }
    void SetDateTime(const std::string&, DateTime) override {}
    int GetInt(const std::string&, int) override { return 0; }
    void SetInt(const std::string&, int) override {}
    std::optional<int> GetNullableInt(const std::string&, std::optional<int>) override { return {}; }
    std::optional<std::string> GetString(const std::string&, std::optional<std::string>) override { return {}; }
    void SetString(const std::string&, const std::string&) override {}
    std::optional<std::string> TryGetString(const std::string&) override { return {}; }
    TimeSpan GetTimeSpan(const std::string&, TimeSpan) override { return {}; }
    void SetTimeSpan(const std::string&, TimeSpan) override {}
    std::optional<TimeSpan> TryGetTimeSpan(const std::string&) override { return {}; }
};

} // namespace Quandrel
