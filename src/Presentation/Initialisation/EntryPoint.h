#pragma once

#include "Engine/Scene/Component.h"
#include "Presentation/Initialisation/InitContext.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Games.Core.Engine/IRunMode.h"

#include <optional>

namespace Quandrel::Games::Vtx {

struct RestartApp;

/// Runs the stages of the start-up, starts the run mode and restarts it on request. It owns the root scope, which ends with
/// the app.
class EntryPoint final : public Engine::Component {
public:
    /// A failure is written to the console and leaves the game unstarted.
    Task<Ref<Container>> Initialise(LaunchArgs args);

private:
    Task<> RunStages();
    void StartRunMode();
    void Restart(const RestartApp& request);
    /// Once a new language's texts have been read; a restart while they are read leaves the start to that change.
    Task<> StartAgain(std::optional<Locale> locale);
    void ChangeLanguage(const Locale& locale);
    void Quit();

    Ref<Scope> rootScope = Make<Scope>();
    Ref<InitContext> context = Make<InitContext>();
    Ref<IRunMode> runMode;
    int languagesPending = 0; ///< Whose texts are being read.
};

} // namespace Quandrel::Games::Vtx
