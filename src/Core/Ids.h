#pragma once

#include "Quandrel.Core/Text/Enum.h"

namespace Quandrel::Games::Vtx {

// Profiles store these by number: add at the end only.

BOOST_DEFINE_ENUM_CLASS(CharacterId, Coach, Marva, Brody, Sherman, Jatt, Nana, Jiyu, Rune, Kosmo, Romy, Cho)

/// Each character has the arena of the same number.
BOOST_DEFINE_ENUM_CLASS(ArenaId, Coach, Marva, Brody, Sherman, Jatt, Nana, JiYu, Rune, Kosmo, Romy, Cho)

BOOST_DEFINE_ENUM_CLASS(OnboardingStep, TutorialStart, Stage1_Intro, Stage2_Intro, Stage3_Intro, Stage4_Intro, Stage5_Intro,
                        TutorialComplete, FirstMatchLose, FirstMatchWin, Complete)

} // namespace Quandrel::Games::Vtx
