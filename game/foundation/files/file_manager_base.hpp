#pragma once

#include "engine/storage/record.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace lumbrook {

/// Keeps one record per file in the saved-files folder. It blocks; a write replaces the whole file atomically.
/// `T` is an `ENGINE_RECORD` that names itself in `TYPE_NAME`, which is also the file's name when none is given.
class FileManagerBase {
public:
    virtual ~FileManagerBase() = default;

    template <class T>
    void WriteData(const T& data, std::string_view fileName = {}) const {
        Write(BaseName(fileName, T::TYPE_NAME), T::TYPE_NAME, engine::ToJson(data));
    }

    /// Whether `data` was read. It is none if the file is missing or holds another type, and, with an error in the
    /// log, if it is damaged.
    template <class T>
    bool TryReadData(std::optional<T>& data, std::string_view fileName = {}) const {
        data.reset();
        const std::string_view name = BaseName(fileName, T::TYPE_NAME);
        const std::optional<engine::Json> json = Read(name, T::TYPE_NAME);
        if (!json) {
            return false;
        }
        std::string fault;
        if (!engine::FromJson(*json, data.emplace(), &fault)) {
            LogReadError(name, "unexpected value at '" + fault + "'");
            data.reset();
        }
        return data.has_value();
    }

    /// The saved-files folder, fixed on first use.
    static const std::string& DataPath();
    /// Tests give every test a folder of its own: the next use fixes the path again.
    static void ResetDataPath() { dataPath.clear(); }

protected:
    /// What is written to the stream replaces the file whole once it is complete.
    virtual void OnWrite(std::ostream& stream, std::string_view typeName, const engine::Json& data) const = 0;
    virtual std::string GetFileName(std::string_view baseName) const = 0;
    /// None for another type; throws if the file cannot be read or does not decode.
    virtual std::optional<engine::Json> OnRead(std::istream& stream, std::string_view typeName) const = 0;
    /// The rest of the stream; throws if it cannot be read.
    static std::string ReadAll(std::istream& stream);

private:
    static inline std::string dataPath;

    static std::string_view BaseName(std::string_view fileName, std::string_view typeName);
    std::string PathOf(std::string_view baseName) const;
    static void LogReadError(std::string_view baseName, std::string_view reason);
    void Write(std::string_view baseName, std::string_view typeName, const engine::Json& data) const;
    std::optional<engine::Json> Read(std::string_view baseName, std::string_view typeName) const;
};

} // namespace lumbrook
