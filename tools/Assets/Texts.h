#pragma once

#include "Assets/Plan.h"

#include <map>
#include <string>

namespace Quandrel::Assets {

/// Texts by their ids.
using Dictionary = std::map<std::string, std::string>;

/// The dictionary of every locale, each merged from the topic files in its folder. Two wordings for one id are an error.
std::map<std::string, Dictionary> ReadDictionaries(const Project& project);

/// Text/<locale>.json for every locale.
void PlanTexts(const Project& project, Plan& plan);

} // namespace Quandrel::Assets
