/*
 * Keeps the map from provider account to user id, and a count of users made, in one JSON file.
 * Nothing is cached: each operation reads the file afresh and a change writes the whole record
 * back, so a copy of this object works as well as the original. A missing or damaged file reads as
 * no owners and a count of zero.
 */
#include "Client.Platforms.Desktop/SignIn/StandInAccounts.h"

#include "Client.Platforms.Desktop/SignIn/RecordFile.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

constexpr std::size_t UserIdLength = 28;

} // namespace

std::string StandInAccounts::CreateUser(const std::string& deviceId) const {
    Register accounts = Read();
    // The count goes into the hash, so one device gets a different id for each user it creates.
    ++accounts.UserCount;
    Write(accounts);
    return HmacSha256Helpers::GetHexHash("user of " + deviceId, std::to_string(accounts.UserCount)).substr(0, UserIdLength);
}

std::optional<std::string> StandInAccounts::OwnerOf(const std::string& account) const {
    const Register accounts = Read();
    const auto owner = accounts.Owners.find(account);
    return owner != accounts.Owners.end() ? std::optional(owner->second) : std::nullopt;
}

void StandInAccounts::Link(const std::string& account, const std::string& userId) const {
    Register accounts = Read();
    accounts.Owners[account] = userId;
    Write(accounts);
}

void StandInAccounts::Unlink(const std::string& account, const std::string& userId) const {
    // An account without an owner compares unequal to every id, so nothing is written for it
    // either.
    if (OwnerOf(account) == userId) {
        Register accounts = Read();
        accounts.Owners.erase(account);
        Write(accounts);
    }
}

StandInAccounts::Register StandInAccounts::Read() const {
    return ReadRecord<Register>(file);
}

void StandInAccounts::Write(const Register& accounts) const {
    WriteRecord(file, accounts);
}

} // namespace Quandrel::Games::Vtx::Desktop
