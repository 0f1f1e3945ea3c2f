/*
 * Passes a prop's scene object on to the overload that containers implement, and creates the
 * shared null container.
 */
#include "Quandrel.Games.Core.Engine/Props/IPropContainer.h"

#include "Quandrel.Games.Core.Engine/Props/Prop.h"

namespace Quandrel::Games {

void IPropContainer::AddChild(const Ref<Prop>& child) {
    AddChild(child->Owner());
}

const Ref<NullPropContainer> NullPropContainer::Instance = Make<NullPropContainer>();

} // namespace Quandrel::Games
