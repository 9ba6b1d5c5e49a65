#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The functions of the file that holds the engine (the program, or a library of it), from its full symbol table,
/// which also lists those that are not exported (unnamed namespaces, lambdas, templates). The table is read once, on
/// first use, and costs 16 bytes a function; a name is read from the file when it is asked for.
class ProgramSymbols {
public:
    static const ProgramSymbols& Get();

    /// The mangled name of the function that holds the code address, and the address's offset in it. None outside
    /// that file, or when it carries no symbol table.
    std::optional<std::pair<std::string, std::uint64_t>> Find(const void* address) const;

private:
    struct Function {
        std::uint64_t start;
        std::uint32_t size;
        /// In the table of names.
        std::uint32_t name;
    };

    ProgramSymbols();
    void ReadTable(std::uintptr_t loadedAt);

    std::string _path;
    std::vector<Function> _functions;
    /// Where the table of names starts in the file.
    std::uint64_t _names = 0;
    /// What is added to an address of the file to give an address in memory.
    std::uintptr_t _base = 0;
};

} // namespace engine
