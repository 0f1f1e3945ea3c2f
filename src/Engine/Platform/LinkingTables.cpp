#include "Engine/Platform/LinkingTables.h"

#include "Engine/Platform/LoadedCode.h"

#include <link.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Quandrel::Engine::LinkingTables {

namespace {

struct Entry {
    ElfW(Sxword) Start;
    ElfW(Sxword) Size;
};

/// The tables that the dynamic section names with their sizes: relocations with explicit addends, without them, and packed,
/// and the names of symbols. The symbols' own table it names without one.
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

std::optional<ElfW(Xword)> Find(const ElfW(Dyn) * dynamic, ElfW(Sxword) tag) {
    for (const ElfW(Dyn)* item = dynamic; item->d_tag != DT_NULL; ++item) {
        if (item->d_tag == tag) {
            return item->d_un.d_val;
        }
    }
    return std::nullopt;
}

/// The 32-bit words of a table that begins with `count` of them, if they lie in the object.
const std::uint32_t* Words(const dl_phdr_info& object, std::optional<ElfW(Addr)> address, std::size_t count) {
    const auto table = address ? Locate(object, *address, count * sizeof(std::uint32_t)) : std::nullopt;
    return table ? reinterpret_cast<const std::uint32_t*>(table->data()) : nullptr;
}

/// How many symbols the object shares, which the dynamic section does not say: its hash tables do. The older table holds
/// the count; the newer one (a header, a filter, buckets, chains) holds in each bucket the first of its symbols, whose chain
/// runs on to the next bucket's, and the last symbol ends the last chain.
std::optional<std::size_t> SymbolCount(const dl_phdr_info& object, const ElfW(Dyn) * dynamic) {
    if (const std::uint32_t* const hash = Words(object, Find(dynamic, DT_HASH), 2)) {
        return hash[1];
    }
    const std::optional<ElfW(Addr)> address = Find(dynamic, DT_GNU_HASH);
    const std::uint32_t* const header = Words(object, address, 4);
    if (!header) {
        return std::nullopt;
    }
    const std::uint32_t bucketCount = header[0];
    const std::uint32_t firstHashed = header[1];
    const std::size_t bucketsBegin = 4 + header[2] * (sizeof(ElfW(Addr)) / sizeof(std::uint32_t));
    const std::uint32_t* const table = Words(object, address, bucketsBegin + bucketCount);
    if (!table) {
        return std::nullopt;
    }
    const std::uint32_t last = *std::max_element(table + bucketsBegin, table + bucketsBegin + bucketCount);
    if (last < firstHashed) {
        return firstHashed;
    }
    for (std::size_t symbol = last;; ++symbol) {
        const std::size_t word = bucketsBegin + bucketCount + (symbol - firstHashed);
        const std::uint32_t* const chain = Words(object, *address + word * sizeof(std::uint32_t), 1);
        if (!chain) {
            return std::nullopt;
        }
        if ((*chain & 1) != 0) {
            return symbol + 1;
        }
    }
}

void AddTable(const dl_phdr_info& object, std::optional<ElfW(Addr)> start, std::optional<ElfW(Xword)> size,
              std::vector<std::span<const std::byte>>& tables) {
    if (start && size && *size > 0) {
        if (const auto table = Locate(object, *start, *size)) {
            tables.push_back(*table);
        }
    }
}

void AddTablesOf(const dl_phdr_info& object, std::vector<std::span<const std::byte>>& tables) {
    for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
        if (segment.p_type != PT_DYNAMIC) {
            continue;
        }
        const auto* const dynamic = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
        if (LoadedCode::RelocatesItsCode(dynamic)) {
            continue;
        }
        for (const Entry entry : Tables) {
            AddTable(object, Find(dynamic, entry.Start), Find(dynamic, entry.Size), tables);
        }
        const std::optional<std::size_t> symbols = SymbolCount(object, dynamic);
        AddTable(object, Find(dynamic, DT_SYMTAB), symbols ? std::optional(*symbols * sizeof(ElfW(Sym))) : std::nullopt, tables);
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
    // Each object's tables are given back while the loader holds it, so that an object unloaded meanwhile by another thread
    // cannot leave its room to a new mapping, which would lose what was written there.
    std::size_t released = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* total) {
            std::vector<std::span<const std::byte>> tables;
            AddTablesOf(*object, tables);
            for (const std::span<const std::byte> table : tables) {
                *static_cast<std::size_t*>(total) += LoadedCode::ReleaseUnwritten(table);
            }
            return 0;
        },
        &released);
    return released;
}

} // namespace Quandrel::Engine::LinkingTables
