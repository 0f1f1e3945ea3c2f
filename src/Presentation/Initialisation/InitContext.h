/*
 * Carries the products of the start-up from stage to stage, and resolves services for the later
 * ones. The references start out null and are filled as the stages run, so a stage can rely just
 * on what an earlier one has set.
 */
#pragma once

#include "Presentation/Bases/Canvases.h"
#include "Presentation/Bases/World.h"
#include "Presentation/Initialisation/LaunchArgs.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/Ioc/Container.h"

#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {
class PlatformSdk;
} // namespace Quandrel::Games::Vtx::Infrastructure

namespace Quandrel::Games::Vtx {

class AudioClipLibrary;

/// What the stages of the start-up hand on to one another, in the order in which they fill it.
struct InitContext final : Object {
    LaunchArgs Launch;
    Ref<IScope> Scope;
    Ref<Infrastructure::RuntimeConfig> RuntimeConfig;
    std::vector<Locale> SupportedLocales;
    Ref<IHttpHandler> Transport;

    Ref<Infrastructure::PlatformSdk> PlatformSdk;

    // The field shares its type's name, so the type is qualified to keep naming the class inside
    // the struct.
    Ref<Vtx::AudioClipLibrary> AudioClipLibrary;
    Layer GuiLayer;
    Ref<Vtx::GuiCamera> GuiCamera;
    Ref<Engine::Canvas> RootCanvas;
    Games::SafeArea SafeArea;
    Ref<Vtx::SafeAreaCanvas> SafeAreaCanvas;
    Ref<Vtx::World> World;

    // The lifetime scope begun on the built container, not that container itself; null until
    // IOC::Init sets it.
    Ref<Container> IocLifetimeScope;

    template <class Service>
    Ref<Service> Resolve() const {
        // A call that comes too early fails with the name of the wanted service instead of
        // dereferencing null.
        if (!IocLifetimeScope) {
            throw QdException("Initialisation error. Unable to resolve service '" + ShortNameOf(typeid(Service)) +
                              "'. The IocLifetimeScope property is not yet set.");
        }
        return IocLifetimeScope->Resolve<Service>();
    }
};

} // namespace Quandrel::Games::Vtx
