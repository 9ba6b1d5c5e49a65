#pragma once

#include "maker/base/saved_data/saved_data.hpp"

#include <functional>

namespace quillora {

/// The three files of the saved data in one folder. A write lands in the temporary file, is read back, and only then
/// takes the place of the main file, which becomes the backup: whenever it is cut short, one of the three is whole.
class SavedDataFiles {
public:
    /// Is told of each file that does not parse, on the thread that found it.
    using Reporter = std::function<void(const std::string& message)>;

    SavedDataFiles(std::string folder, Reporter report) : _folder(std::move(folder)), _report(std::move(report)) {}

    bool AnyExists() const;
    /// From the first of the main, temporary and backup files that parses; empty if none does.
    SavedPairs Read() const;
    /// Blocks on the disk.
    void SaveToFile(const SavedPairs& pairs) const;
    void Delete() const;

private:
    std::string PathOf(std::string_view name) const;
    bool IsJsonFileValid(const std::string& path) const;

    std::string _folder;
    Reporter _report;
};

} // namespace quillora
