#pragma once

#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenModel.h"

#include <string>
#include <typeinfo>

namespace Quandrel::Games::Vtx {

/// How to make one kind of screen.
struct ScreenKind {
    std::string ClassName;

    /// The bare control, and then all that is in it, over one frame or more. They are apart so that a failed build can be
    /// cleared away.
    Ref<Screen> (*Create)(const ControlArgs& args);
    Task<> (*Assemble)(Screen& screen, const Screen::CreateArgs& args, const ScreenModel& model);
};

/// Finds a screen by the type of its model. Each screen enters itself, through a `ScreenRegistration`.
namespace ScreenRegistry {

void Add(const std::type_info& modelType, ScreenKind kind);

/// Logs and throws unless exactly one screen shows that model.
const ScreenKind& Find(const std::type_info& modelType);

/// For the log: the class of its screen, or of the model itself when it has none.
std::string NameOf(const std::type_info& modelType);

} // namespace ScreenRegistry

} // namespace Quandrel::Games::Vtx
