#include "engine/platform/program_symbols.hpp"

#include <algorithm>
#include <dlfcn.h>
#include <elf.h>
#include <fstream>

namespace engine {
namespace {

/// The running program; a relative path to it would change with the working folder.
constexpr const char* PROGRAM_FILE = "/proc/self/exe";

template <class T>
bool ReadAt(std::ifstream& file, std::uint64_t offset, T& value) {
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof(T)));
}

/// Marks the file that holds this code for `dladdr`, and shows that the table read is that file's.
[[gnu::noinline]] void Anchor() {
    asm volatile("");
}

} // namespace

const ProgramSymbols& ProgramSymbols::Get() {
    static const ProgramSymbols symbols;
    return symbols;
}

ProgramSymbols::ProgramSymbols() {
    Dl_info loaded{};
    if (dladdr(reinterpret_cast<void*>(&Anchor), &loaded) == 0) {
        return;
    }
    // The engine may also be a library loaded by another program, whose path is then given in full.
    _path = loaded.dli_fname && loaded.dli_fname[0] == '/' ? loaded.dli_fname : PROGRAM_FILE;
    ReadTable(reinterpret_cast<std::uintptr_t>(loaded.dli_fbase));
    const auto anchor = Find(reinterpret_cast<const char*>(&Anchor) + 1);
    if (!anchor || anchor->first.find("Anchor") == std::string::npos) {
        _functions.clear();
    }
}

void ProgramSymbols::ReadTable(std::uintptr_t loadedAt) {
    std::ifstream file(_path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!ReadAt(file, 0, header) || std::string_view(reinterpret_cast<char*>(header.e_ident), SELFMAG) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        return;
    }
    // A position-independent program is placed anywhere; a fixed one at the addresses of its file.
    _base = header.e_type == ET_DYN ? loadedAt : 0;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (!ReadAt(file, header.e_shoff + index * sizeof(Elf64_Shdr), sections[index])) {
            return;
        }
    }
    const auto table = std::ranges::find(sections, SHT_SYMTAB, &Elf64_Shdr::sh_type);
    if (table == sections.end() || table->sh_link >= sections.size()) {
        return;
    }
    _names = sections[table->sh_link].sh_offset;
    std::vector<Elf64_Sym> entries(table->sh_size / sizeof(Elf64_Sym));
    file.seekg(static_cast<std::streamoff>(table->sh_offset));
    if (!file.read(reinterpret_cast<char*>(entries.data()),
                   static_cast<std::streamsize>(entries.size() * sizeof(Elf64_Sym)))) {
        return;
    }
    for (const Elf64_Sym& entry : entries) {
        if (ELF64_ST_TYPE(entry.st_info) == STT_FUNC && entry.st_value != 0 && entry.st_size > 0) {
            _functions.push_back({entry.st_value, static_cast<std::uint32_t>(entry.st_size), entry.st_name});
        }
    }
    std::ranges::sort(_functions, {}, &Function::start);
}

std::optional<std::pair<std::string, std::uint64_t>> ProgramSymbols::Find(const void* address) const {
    // A return address may lie just past the end of a call that ends its function.
    const std::uint64_t inFile = reinterpret_cast<std::uintptr_t>(address) - _base - 1;
    const auto after = std::ranges::upper_bound(_functions, inFile, {}, &Function::start);
    if (after == _functions.begin() || inFile >= std::prev(after)->start + std::prev(after)->size) {
        return std::nullopt;
    }
    const Function& function = *std::prev(after);
    std::ifstream file(_path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(_names + function.name));
    std::string name;
    if (!std::getline(file, name, '\0')) {
        return std::nullopt;
    }
    return std::pair(std::move(name), inFile + 1 - function.start);
}

} // namespace engine
