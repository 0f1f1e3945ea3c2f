#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"

namespace Quandrel {
class Container;
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games {
class IControlContainer;
class IFontSelector;
class IHapticGenerator;
class IPropContainer;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Registers the screen manager, whose screens go into `canvas` and their props into `world`, and the point-of-sale agent.
void RegisterFrame(ContainerBuilder& builder, Ref<IControlContainer> canvas, Ref<IPropContainer> world);

/// Gives controls, labels, views and message boxes their shared services, until `scope` ends. From the container it takes the
/// locale and text providers, both audio players, the clip, font and texture libraries and the screen manager.
void InitialiseFrame(const Ref<IScope>& scope, Container& container, Ref<IFontSelector> fontSelector,
                     Ref<IHapticGenerator> hapticGenerator);

} // namespace Quandrel::Games::Vtx
