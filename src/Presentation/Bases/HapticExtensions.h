#pragma once

#include "Quandrel.Games.Core.Engine/IO/Haptics.h"

namespace Quandrel::Games::Vtx {

/// The haptic pulses by their occasion, so that every reward of one kind feels the same.
inline namespace HapticExtensions {

inline void Fire_CurrencyReward(IHapticGenerator& generator) {
    generator.Fire(0.7f);
}

inline void Fire_Moderate(IHapticGenerator& generator) {
    generator.Fire(0.5f);
}

inline void Fire_PowerPoints(IHapticGenerator& generator) {
    generator.Fire(0.5f);
}

inline void Fire_Strong(IHapticGenerator& generator) {
    generator.Fire(0.7f);
}

inline void Fire_TokenReward(IHapticGenerator& generator) {
    generator.Fire(0.7f);
}

} // namespace HapticExtensions

} // namespace Quandrel::Games::Vtx
