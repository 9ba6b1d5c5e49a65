#include "engine/platform/stack_trace.hpp"

#include "engine/platform/program_symbols.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int MAX_FRAMES = 32;
/// Template and lambda names can run to thousands of characters.
constexpr std::size_t MAX_NAME_LENGTH = 200;
/// The log's own frames say nothing about the caller.
constexpr std::array<std::string_view, 2> SKIPPED_PREFIXES = {"engine::CaptureStackTrace", "engine::Log::"};

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 && plain ? plain.get() : name;
}

std::string ShortDemangled(const std::string& name) {
    std::string result = Demangled(name.c_str());
    if (result.size() > MAX_NAME_LENGTH) {
        result.resize(MAX_NAME_LENGTH);
        result += "...";
    }
    return result;
}

/// From "module(name+0x1f) [0x7f00]" or "module(+0x1f) [0x7f00]".
std::string Describe(std::string_view symbol) {
    const std::size_t open = symbol.find('(');
    const std::size_t plus = symbol.find('+', open);
    const std::size_t close = symbol.find(')', plus);
    if (open == std::string_view::npos || plus == std::string_view::npos || close == std::string_view::npos) {
        return std::string(symbol);
    }
    const std::string_view offset = symbol.substr(plus + 1, close - plus - 1);
    if (plus == open + 1) {
        const std::string_view module = symbol.substr(0, open);
        return fmt::format("{}(+{})", module.substr(module.rfind('/') + 1), offset);
    }
    return fmt::format("{} +{}", ShortDemangled(std::string(symbol.substr(open + 1, plus - open - 1))), offset);
}

/// The name of a template begins with its return type.
bool IsSkipped(std::string_view line) {
    const std::string_view name = line.substr(0, line.find('('));
    return std::ranges::any_of(SKIPPED_PREFIXES, [&](std::string_view prefix) {
        const std::size_t at = name.find(prefix);
        return at == 0 || (at != std::string_view::npos && name[at - 1] == ' ');
    });
}

/// Return addresses repeat from one trace to the next, and naming one takes a search of the symbol tables.
const std::string& DescribeFrame(void* address) {
    thread_local std::unordered_map<void*, std::string> described;
    auto [known, isNew] = described.try_emplace(address);
    if (!isNew) {
        return known->second;
    }
    // The program's own functions are named even where they are not exported; those of libraries by the loader.
    if (const auto function = ProgramSymbols::Get().Find(address)) {
        known->second = fmt::format("{} +{:#x}", ShortDemangled(function->first), function->second);
    } else {
        const std::unique_ptr<char*, decltype(&std::free)> symbol(backtrace_symbols(&address, 1), &std::free);
        known->second = symbol ? Describe(*symbol) : fmt::format("{}", address);
    }
    return known->second;
}

} // namespace

std::string CaptureStackTrace() {
    std::array<void*, MAX_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_FRAMES);
    std::vector<const std::string*> lines;
    for (void* frame : std::span(frames).first(static_cast<std::size_t>(count))) {
        lines.push_back(&DescribeFrame(frame));
    }
    // The log's frames may lie under those of an interceptor of the unwinder, as in sanitized builds.
    const auto caller = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string* line) {
                            return IsSkipped(*line);
                        }).base();
    std::string trace;
    for (const std::string* line : std::ranges::subrange(caller, lines.end())) {
        trace += *line + "\n";
    }
    return trace;
}

std::string TypeName(const std::type_info& type) {
    return Demangled(type.name());
}

} // namespace engine
