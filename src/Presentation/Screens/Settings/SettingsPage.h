#pragma once

namespace Quandrel::Games::Vtx::Screens::Settings {

/// The pages that take turns in the settings popup.
enum class SettingsPage { Main, Account, Language, Legal };

} // namespace Quandrel::Games::Vtx::Screens::Settings
