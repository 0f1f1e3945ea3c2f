#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace Quandrel {

/// Texts by name, kept between runs.
class ILocalStore : public virtual Object {
public:
    virtual void Delete(const std::string& name) = 0;
    virtual void DeleteAll() = 0;

    /// What a missing entry gives is up to the store; TryGet is the same for all.
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    virtual bool Has(const std::string& name) = 0;
    virtual void Set(const std::string& name, const std::string& value) = 0;
    /// Sets the entry to the text that `make` returns. A store that writes in the background may call it there, so it must
    /// touch nothing of the calling thread's.
    virtual void SetFrom(const std::string& name, std::function<std::string()> make) { Set(name, make()); }
    virtual std::optional<std::string> TryGet(const std::string& name) { return Has(name) ? Get(name) : std::nullopt; }
    /// Lets a store whose reads are slow start on the entry now, off the calling thread, for its next Get.
    virtual void ReadAhead(const std::string& /*name*/) {}
};

/// Keeps nothing.
class NullLocalStore final : public ILocalStore {
public:
    void Delete(const std::string&) override {}
    void DeleteAll() override {}
    std::optional<std::string> Get(const std::string&) override { return ""; }
    bool Has(const std::string&) override { return false; }
    void Set(const std::string&, const std::string&) override {}
};

} // namespace Quandrel
