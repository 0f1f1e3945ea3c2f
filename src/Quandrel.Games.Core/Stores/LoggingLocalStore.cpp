/*
 * Passes operations on to another store and logs how each ended. Those without a result go through
 * Run, which logs the success itself; those with one go through Attempt and log afterwards, as the
 * value is known only then. A failure is logged and thrown again, so callers must handle it just
 * as they would without the log.
 */
#include "Quandrel.Games.Core/Stores/LoggingLocalStore.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games {

namespace {

auto Logger() {
    return QdLog::GetForTag("LocalStore");
}

/// Runs an operation, logging its failure before passing it on.
auto Attempt(const std::string& description, auto operation) {
    try {
        // Returning the call of a void operation is allowed, so this serves Run as well.
        return operation();
    } catch (...) {
        Logger()->Error(description, std::current_exception());
        throw;
    }
}

void Run(const std::string& description, auto operation) {
    // Throws past the next line on failure, so no success is logged after an error.
    Attempt(description, operation);
    Logger()->Info(description);
}

} // namespace

void LoggingLocalStore::Delete(const std::string& name) {
    Run(Format("Delete: '{0}'.", name), [&] { inner->Delete(name); });
}

void LoggingLocalStore::DeleteAll() {
    Run("DeleteAll.", [&] { inner->DeleteAll(); });
}

std::optional<std::string> LoggingLocalStore::Get(const std::string& name) {
    auto value = Attempt(Format("Get: '{0}'.", name), [&] { return inner->Get(name); });
    Logger()->Info(Format("Get: '{0}'. Value: '{1}'.", name, value));
    return value;
}

bool LoggingLocalStore::Has(const std::string& name) {
    const bool has = Attempt(Format("Has: '{0}'.", name), [&] { return inner->Has(name); });
    Logger()->Info(Format("Has: '{0}'. Value: '{1}'.", name, has));
    return has;
}

void LoggingLocalStore::Set(const std::string& name, const std::string& value) {
    Run(Format("Set: '{0}'. Value: '{1}'.", name, value), [&] { inner->Set(name, value); });
}

std::optional<std::string> LoggingLocalStore::TryGet(const std::string& name) {
    auto value = Attempt(Format("TryGet: '{0}'.", name), [&] { return inner->TryGet(name); });
    // Whether it was found is logged apart from the value, which tells an empty text from no
    // entry.
    Logger()->Info(Format("TryGet: '{0}'. Found: {1}. Value: '{2}'.", name, value.has_value(), value));
    return value;
}

} // namespace Quandrel::Games
