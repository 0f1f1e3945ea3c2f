#include "Engine/Platform/LoadedCode.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Quandrel::Engine::LoadedCode {

namespace {

bool CodeIsRelocated(const dl_phdr_info& object) {
    const std::span segments(object.dlpi_phdr, object.dlpi_phnum);
    return std::ranges::any_of(segments, [&](const ElfW(Phdr) & segment) {
        return segment.p_type == PT_DYNAMIC &&
               RelocatesItsCode(reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr));
    });
}

/// The object's segments that are run and never written.
std::vector<std::span<const std::byte>> CodeOf(const dl_phdr_info& object) {
    std::vector<std::span<const std::byte>> code;
    if (CodeIsRelocated(object)) {
        return code;
    }
    for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0 && (segment.p_flags & PF_W) == 0) {
            code.emplace_back(reinterpret_cast<const std::byte*>(object.dlpi_addr + segment.p_vaddr), segment.p_memsz);
        }
    }
    return code;
}

bool IsLoadedSince(const dl_phdr_info& object, std::span<const std::string> before) {
    const std::string_view name = object.dlpi_name != nullptr ? object.dlpi_name : "";
    return std::ranges::find(before, name) == before.end();
}

/// Visits each loaded object with the loader's lock held, so that none is unloaded meanwhile and its room mapped anew.
template <class Visit>
void ForEachObject(Visit visit) {
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* visiting) {
            (*static_cast<Visit*>(visiting))(*object);
            return 0;
        },
        &visit);
}

} // namespace

std::vector<std::string> Objects() {
    std::vector<std::string> names;
    ForEachObject([&](const dl_phdr_info& object) { names.emplace_back(object.dlpi_name != nullptr ? object.dlpi_name : ""); });
    return names;
}

namespace {

/// Taken before the program runs anything that could load more.
const std::vector<std::string> linked = Objects();

} // namespace

std::span<const std::string> Linked() {
    return linked;
}

void ForEachCodeLoadedSince(std::span<const std::string> before, const std::function<void(std::span<const std::byte>)>& visit) {
    ForEachObject([&](const dl_phdr_info& object) {
        if (IsLoadedSince(object, before)) {
            std::ranges::for_each(CodeOf(object), visit);
        }
    });
}

std::size_t ReleaseLoadedSince(std::span<const std::string> before) {
    std::size_t released = 0;
    ForEachCodeLoadedSince(before, [&](std::span<const std::byte> segment) { released += ReleaseUnwritten(segment); });
    return released;
}

bool RelocatesItsCode(const ElfW(Dyn) * dynamic) {
    for (const ElfW(Dyn)* item = dynamic; item->d_tag != DT_NULL; ++item) {
        if (item->d_tag == DT_TEXTREL || (item->d_tag == DT_FLAGS && (item->d_un.d_val & DF_TEXTREL) != 0)) {
            return true;
        }
    }
    return false;
}

std::size_t ReleaseUnwritten(std::span<const std::byte> bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // A page that the bytes share with something else stays.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page * page;
    // The pages were never written, so the file still holds what they held.
    if (end > begin && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) {
        return end - begin;
    }
    return 0;
}

} // namespace Quandrel::Engine::LoadedCode
