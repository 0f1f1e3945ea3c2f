/*
 * Answers for the cloud platform from the game settings. Analytics calls become log lines. Remote
 * values pass through three stages: defaults, fetched and active. A fetch or an announced change
 * fills only `fetched`, and readers see it once `ActivateAsync` has run. The outcome and online
 * settings decide whether a fetch or an announcement succeeds.
 */
#include "Client.Platforms.Desktop/Cloud/StandInCloudSdk.h"

#include "Client.Platforms.Desktop/StandInLog.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Infrastructure/Configuration/SettingTable.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Text/StringHash.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

std::string TextOf(const auto& variant) {
    // Whichever type the variant holds is written as text, so the number 5 becomes "5" and a true
    // becomes "true".
    return std::visit([](const auto& value) { return fmt::to_string(value); }, variant);
}

class StandInAnalytics final : public Infrastructure::IAnalyticsSdk {
public:
    explicit StandInAnalytics(const Ref<GameSettings>& settings)
        : log(StandInLog::Watch(settings, "standin.analytics",
                                "Stand-in analytics: ", "The stand-in analytics are set to fail.")) {}

    void EnableCollection() override {
        log->Record([] { return std::string("collection enabled"); });
    }
    void SetUserId(const std::optional<std::string>& userId) override {
        // Says only whether there is an id, and keeps the id itself out of the log.
        log->Record([&] { return std::string(userId ? "user identified" : "user cleared"); });
    }

    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override {
        log->Record([&] { return fmt::format("property {} = {}", name, value.value_or("(none)")); });
    }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        log->Record([&] {
            std::string line = fmt::format("event {}", name);
            for (const Parameter& parameter : parameters) {
                line += fmt::format(" {}={}", parameter.Name, TextOf(parameter.Value));
            }
            return line;
        });
    }

private:
    Ref<StandInLog> log;
};

class StandInRemoteConfig final : public Infrastructure::IRemoteConfigSdk {
public:
    explicit StandInRemoteConfig(Ref<GameSettings> settings)
        : settings(std::move(settings)),
          outcome(WatchedOutcome::Watch(this->settings, "standin.remoteConfig")),
          online(WatchedFlag::Watch(this->settings, "standin.online")) {}

    // Ends the subscription to settings changes that the first listener started.
    ~StandInRemoteConfig() override { announcing.Complete(); }

    Task<> SetDefaultsAsync(const std::map<std::string, RemoteConfigData::Value>& values) override {
        defaults.reserve(values.size());
        for (const auto& [name, value] : values) {
            // A default given again under the same name replaces the earlier one, while names left
            // out of the new map keep theirs.
            defaults.insert_or_assign(name, TextOf(value));
        }
        return Task<>::CompletedTask();
    }

    Task<> FetchAsync() override {
        // `online` is read after the wait, so going offline in the meantime still fails the fetch.
        // A failure throws before `fetched` is touched, and a silent outcome leaves the caller
        // waiting.
        if (!co_await SucceedsLater(outcome->Get()) || !online->Get()) {
            throw QdException("The stand-in remote configuration cannot be fetched.");
        }
        fetched = settings->RemoteValues();
    }

    Task<> ActivateAsync() override {
        // Copied rather than moved, so that activating twice without a fetch between keeps the
        // values.
        active = fetched;
        return Task<>::CompletedTask();
    }

    std::string GetValue(std::string_view name) const override {
        // An activated value wins over a default of the same name, and a name found in neither
        // throws.
        if (const auto value = active.find(name); value != active.end()) {
            return value->second;
        }
        if (const auto value = defaults.find(name); value != defaults.end()) {
            return value->second;
        }
        throw std::out_of_range(fmt::format("No remote value is named '{}'.", name));
    }

    /// A change to a `remote.*` setting is news from the server: it is fetched, and read after the next activation.
    void OnConfigUpdate(Callback<void(const Update&)> listener) override {
        // Only the first listener subscribes, as a second subscription would announce each change
        // twice. The check therefore has to come before the listener is added.
        if (listeners.empty()) {
            // Held weakly, so that the subscription does not keep this object alive through the
            // settings.
            announcing = settings->OnChanged([self = Weak<StandInRemoteConfig>(this)](const std::string& name) {
                if (const auto remoteConfig = self.Lock();
                    remoteConfig && name.starts_with(Infrastructure::RemoteSettingPrefix)) {
                    // Listeners get the name without its prefix: a change to `remote.speed` is
                    // announced as `speed`.
                    remoteConfig->Announce(name.substr(Infrastructure::RemoteSettingPrefix.size())).SurfaceErrors();
                }
            });
        }
        listeners.push_back(std::move(listener));
    }

private:
    /// By name, as each first read of a value looks it up, in the values set and then in the defaults.
    using Values = StringMap<std::string>;

    // Takes the key by value, because the coroutine goes on after the caller's temporary string is
    // gone.
    Task<> Announce(std::string key) {
        const StandInOutcome answer = co_await AnswerLater(outcome->Get());
        Update update;
        if (answer == StandInOutcome::Succeed && online->Get()) {
            // Taken before the listeners are called, so that one that activates at once gets the
            // new values.
            fetched = settings->RemoteValues();
            update.UpdatedKeys = {key};
        } else {
            // Success while offline also ends here, as "Unavailable". A silent outcome never gets
            // this far, and the listeners hear nothing.
            update.Error = answer == StandInOutcome::Cancel ? "Cancelled" : "Unavailable";
        }

        // Goes through a copy, since a listener may add another, which could move the vector's
        // elements during the loop.
        for (const auto listeners = this->listeners; const auto& listener : listeners) {
            listener(update);
        }
    }

    Ref<GameSettings> settings;
    Ref<WatchedOutcome> outcome;
    Ref<WatchedFlag> online;
    CompleteToken announcing; ///< Of the changes to `remote.*` settings, once someone listens for updates.
    Values defaults;
    Values fetched;
    Values active;
    std::vector<Callback<void(const Update&)>> listeners;
};

} // namespace

StandInCloudSdk::StandInCloudSdk(Ref<GameSettings> settings)
    : settings(std::move(settings)),
      analytics(Make<StandInAnalytics>(this->settings)),
      remoteConfig(Make<StandInRemoteConfig>(this->settings)) {}

Task<Infrastructure::DependencyStatus> StandInCloudSdk::CheckAndFixDependenciesAsync() {
    using enum Infrastructure::DependencyStatus;
    // The setting is read at each call, so a changed outcome counts from the next check on.
    co_return co_await SucceedsLater(settings->Outcome("standin.cloudSdk")) ? Available : Unavailable;
}

void StandInCloudSdk::OnPushTokenReceived(Action handler) {
    // Queued rather than called here, so the handler does not run inside the caller's
    // registration.
    MainThread::Post(std::move(handler));
}

} // namespace Quandrel::Games::Vtx::Desktop
