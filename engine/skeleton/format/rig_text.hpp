#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a rig's text. The message starts with the file and line.
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a rig's text, cut into words.
struct RigLine {
    std::vector<std::string> words;
    int indent = 0;
    /// "file:line"
    std::string origin;

    [[noreturn]] void Fail(std::string_view reason) const;
    const std::string& Word(size_t index) const;
    float Number(std::string_view text) const;
    /// These remove what they find, so that whatever is left over can be refused.
    std::optional<std::string> TakeOption(std::string_view name);
    float TakeNumber(std::string_view name, float otherwise);
    bool TakeFlag(std::string_view name);
    /// Removes a word such as "x3" or "@.5".
    float TakeMarked(char mark, float otherwise);
    void ExpectAtMost(size_t count) const;
};

/// Gives the text of a file under the rigs' folder, such as "cast/adult.rig".
using RigFiles = std::function<std::optional<std::string>(const std::string& file)>;

/// A file's lines with `include`, `def`, `use` and `for` worked out. Throws `RigError`.
std::vector<RigLine> ReadRigLines(const std::string& file, const RigFiles& files);

} // namespace engine
