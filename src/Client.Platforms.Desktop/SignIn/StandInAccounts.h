#pragma once

#include "Quandrel.Core/Json/JsonFields.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// The stand-in sign-in's register of which user each provider's account belongs to. Data folders that share the services
/// folder share it, as two phones share a server.
class StandInAccounts {
public:
    explicit StandInAccounts(const std::filesystem::path& servicesDir) : file(servicesDir / "accounts.json") {}

    std::string CreateUser(const std::string& deviceId) const;
    std::optional<std::string> OwnerOf(const std::string& account) const;
    void Link(const std::string& account, const std::string& userId) const;

    /// Does nothing when the account has passed to another user.
    void Unlink(const std::string& account, const std::string& userId) const;

private:
    struct Register {
        int UserCount = 0;
        std::map<std::string, std::string> Owners;

        QD_JSON_FIELDS(UserCount, Owners)
    };

    Register Read() const;
    void Write(const Register& accounts) const;

    std::filesystem::path file;
};

} // namespace Quandrel::Games::Vtx::Desktop
