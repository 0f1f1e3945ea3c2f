#pragma once

#include "Game/Config/MatchConfig.h"
#include "Quandrel.Core/Collections/DictionaryPathReader.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// Reads a tree of match tuning, in which a key such as "bots/pros/serving/timings/veryLate" overrides that one default.
class MatchConfigReader {
public:
    /// Throws the first reading error. No value is validated.
    static Game::MatchConfig Read(const DictionaryPathReader& reader);
};

} // namespace Quandrel::Games::Vtx::Infrastructure
