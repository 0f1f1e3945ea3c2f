/*
 * Holds a fixed table of cultures and, for each thread, a pointer to the one in use. Names match
 * exactly, case included, and setting a culture in one thread leaves the others as they were.
 */
#include "Quandrel.Core/Text/Culture.h"

#include <algorithm>

namespace Quandrel {

namespace {

// clang-format off
constexpr Culture Cultures[] = {
    {"en-GB", ".", ",",      "dd/MM/yyyy", "HH:mm:ss"},
    {"en-US", ".", ",",      "M/d/yyyy",   "h:mm:ss tt"},
    {"fr-FR", ",", "\u00A0", "dd/MM/yyyy", "HH:mm:ss"},
    {"de-DE", ",", ".",      "dd.MM.yyyy", "HH:mm:ss"},
    {"it-IT", ",", ".",      "dd/MM/yyyy", "HH:mm:ss"},
    {"ja-JP", ".", ",",      "yyyy/MM/dd", "H:mm:ss"},
    {"ko-KR", ".", ",",      "yyyy-MM-dd", "H:mm:ss"},
    {"pt-BR", ",", ".",      "dd/MM/yyyy", "HH:mm:ss"},
    {"es-ES", ",", ".",      "dd/MM/yyyy", "H:mm:ss"},
    {"tr-TR", ",", ".",      "d.MM.yyyy",  "HH:mm:ss"},
};
// clang-format on

constinit thread_local const Culture* current = &Culture::Invariant;

} // namespace

const Culture& Culture::Get(std::string_view name) {
    const auto found = std::ranges::find(Cultures, name, &Culture::Name);
    return found != std::end(Cultures) ? *found : Invariant;
}

const Culture& Culture::Current() {
    return *current;
}

void Culture::SetCurrent(const Culture& culture) {
    // Going through the table by name keeps the pointer on an object of static lifetime, even when
    // the caller passes a temporary.
    current = &Get(culture.Name);
}

} // namespace Quandrel
