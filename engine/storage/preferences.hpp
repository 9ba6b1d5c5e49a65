#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A small store of texts, kept in a file beside the folder of saved files and read on first use. Main thread only.
class Preferences {
public:
    static std::optional<std::string> Get(std::string_view key);
    /// In the order in which they were first set.
    static std::vector<std::string> Keys();
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Queues a write if anything has changed. Nothing reaches the disk without it.
    static void Flush();
};

} // namespace engine
