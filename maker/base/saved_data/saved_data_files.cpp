#include "maker/base/saved_data/saved_data_files.hpp"

#include "maker/base/saved_data/saved_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/record.hpp"

#include <algorithm>

namespace quillora {
namespace {

using engine::Files;

constexpr std::string_view SAVED_DATA_FILE = SavedData::SAVED_DATA_FILE;
constexpr std::string_view SAVED_DATA_FILE_TEMP = SavedData::SAVED_DATA_FILE_TEMP;
constexpr std::string_view SAVED_DATA_FILE_BACKUP = SavedData::SAVED_DATA_FILE_BACKUP;
constexpr std::string_view READ_ORDER[] = {SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP};
/// In characters. The files hold their room on the disk from the first run on.
constexpr std::size_t PADDED_LENGTH = 100'000;

struct SavedDataParserPair {
    std::optional<std::string> k;
    std::optional<std::string> v;

    ENGINE_RECORD(k, v)
};

struct SavedDataParserPairs {
    std::optional<std::vector<SavedDataParserPair>> pairs;

    /// In file order; empty when the list is missing.
    SavedPairs ToDictionary() const {
        SavedPairs dictionary;
        for (const SavedDataParserPair& pair : pairs.value_or(std::vector<SavedDataParserPair>())) {
            dictionary.emplace_back(pair.k.value_or(""), pair.v.value_or(""));
        }
        return dictionary;
    }

    ENGINE_RECORD(pairs)
};

std::optional<SavedDataParserPairs> ReadFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = Files::Read(path, &error);
    auto file = text ? engine::ParseRecord<SavedDataParserPairs>(*text, &error) : std::nullopt;
    // Damage to a member's name leaves well-formed JSON, which must not pass for a store with less in it.
    if (file && (!file->pairs || std::ranges::any_of(*file->pairs, [](const auto& p) { return !p.k || !p.v; }))) {
        error = "a member is missing";
        return std::nullopt;
    }
    return file;
}

std::string FileText(const SavedPairs& pairs) {
    std::string text = "{\n\t\"pairs\":[";
    std::string_view separator;
    // Fully escaped JSON strings: a raw quote, backslash or line break would corrupt the file. Older files still read.
    for (const auto& [key, value] : pairs) {
        text += fmt::format("{}\n\t\t{{\n\t\t\t\"k\":{},\n\t\t\t\"v\":{}\n\t\t}}", std::exchange(separator, ","),
                            engine::Json(key).Dump(), engine::Json(value).Dump());
    }
    text += "\n\t]\n}";
    if (const std::size_t length = engine::DecodeUtf8(text).size(); length < PADDED_LENGTH) {
        text.append("\n").append(PADDED_LENGTH - length - 1, ' ');
    }
    return text;
}

} // namespace

bool SavedDataFiles::AnyExists() const {
    return std::ranges::any_of(READ_ORDER, [this](std::string_view name) { return Files::Exists(PathOf(name)); });
}

SavedPairs SavedDataFiles::Read() const {
    for (const std::string_view name : READ_ORDER) {
        const std::string path = PathOf(name);
        if (!Files::Exists(path)) {
            continue;
        }
        std::string error;
        if (const std::optional<SavedDataParserPairs> file = ReadFile(path, error)) {
            return file->ToDictionary();
        }
        _report(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path, error));
    }
    return {};
}

void SavedDataFiles::SaveToFile(const SavedPairs& pairs) const {
    const std::string text = FileText(pairs);
    const std::string main = PathOf(SAVED_DATA_FILE);
    const std::string temp = PathOf(SAVED_DATA_FILE_TEMP);
    std::string error;
    // After a crash between the two renames the temporary file holds the newest data, so it is not cut in place.
    bool written = Files::CreateFolder(_folder, &error) && Files::Replace(temp, text, &error);
    if (written && IsJsonFileValid(temp)) {
        written = Files::Exists(main)
                      ? Files::Rename(main, PathOf(SAVED_DATA_FILE_BACKUP), &error) && Files::Rename(temp, main, &error)
                      : Files::Replace(main, text, &error);
    }
    if (!written) {
        engine::Log::Error("SavedData::SaveToFile: {}", error);
    }
}

void SavedDataFiles::Delete() const {
    for (const std::string_view name : READ_ORDER) {
        if (Files::Remove(PathOf(name))) {
            engine::Log::Info("Data cleared from {}", name);
        }
    }
}

std::string SavedDataFiles::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", _folder, name);
}

bool SavedDataFiles::IsJsonFileValid(const std::string& path) const {
    std::string error = "saved data doesn't exists";
    if (Files::Exists(path) && ReadFile(path, error)) {
        return true;
    }
    _report("SavedData::IsJsonFileValid: " + error);
    return false;
}

} // namespace quillora
