#include "Engine/Platform/LinkingTables.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace Quandrel::Engine::LinkingTables {

namespace {

struct Entry {
    ElfW(Sxword) Start;
    ElfW(Sxword) Size;
};

/// The tables that the dynamic section names with their sizes: relocations with explicit addends, without them, and packed,
/// and the names of symbols.
constexpr Entry Tables[] = {{DT_RELA, DT_RELASZ}, {DT_REL, DT_RELSZ}, {DT_RELR, DT_RELRSZ}, {DT_STRTAB, DT_STRSZ}};

/// The loader may have made the dynamic section's addresses absolute, or left them relative to where the object was
/// loaded: the table is where one of the two lands in a loaded segment that is never written.
std::optional<std::span<const std::byte>> Locate(const dl_phdr_info& object, ElfW(Addr) address, ElfW(Xword) size) {
    for (const ElfW(Addr) start : {address, object.dlpi_addr + address}) {
        for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
            const ElfW(Addr) begin = object.dlpi_addr + segment.p_vaddr;
            if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) == 0 && start >= begin &&
                start + size <= begin + segment.p_memsz) {
                return std::span(reinterpret_cast<const std::byte*>(start), size);
            }
        }
    }
    return std::nullopt;
}

void AddTablesOf(const dl_phdr_info& object, std::vector<std::span<const std::byte>>& tables) {
    for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
        if (segment.p_type != PT_DYNAMIC) {
            continue;
        }
        const auto* const dynamic = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
        for (const Entry entry : Tables) {
            std::optional<ElfW(Addr)> start;
            ElfW(Xword) size = 0;
            for (const ElfW(Dyn)* item = dynamic; item->d_tag != DT_NULL; ++item) {
                if (item->d_tag == entry.Start) {
                    start = item->d_un.d_ptr;
                } else if (item->d_tag == entry.Size) {
                    size = item->d_un.d_val;
                }
            }
            if (start && size > 0) {
                if (const auto table = Locate(object, *start, size)) {
                    tables.push_back(*table);
                }
            }
        }
    }
}

} // namespace

std::vector<std::span<const std::byte>> Loaded() {
    std::vector<std::span<const std::byte>> tables;
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* found) {
            AddTablesOf(*object, *static_cast<std::vector<std::span<const std::byte>>*>(found));
            return 0;
        },
        &tables);
    return tables;
}

std::size_t Release() {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::size_t released = 0;
    for (const std::span<const std::byte> table : Loaded()) {
        // A page that the table shares with something else stays.
        const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(table.data()) + page - 1) / page * page;
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(table.data()) + table.size()) / page * page;
        // The pages were never written, so the file still holds what they held.
        if (end > begin && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) {
            released += end - begin;
        }
    }
    return released;
}

} // namespace Quandrel::Engine::LinkingTables
