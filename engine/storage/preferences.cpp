#include "engine/storage/preferences.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/workers.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

namespace engine {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

struct Store {
    Json values = Json::Parse(Files::Read(paths::Data(FILE_NAME)).value_or("")).value_or(Json::Object());
    bool changed = false;
    SerialQueue writes;
};

Store& TheStore() {
    static Store store;
    return store;
}

} // namespace

std::optional<std::string> Preferences::Get(std::string_view key) {
    const Json* value = TheStore().values.Find(key);
    return value ? std::optional(value->AsString()) : std::nullopt;
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const Json::Member& member : TheStore().values.Members()) {
        keys.push_back(member.key);
    }
    return keys;
}

void Preferences::Set(std::string_view key, std::string_view value) {
    TheStore().values.Set(key, value);
    TheStore().changed = true;
}

void Preferences::Delete(std::string_view key) {
    TheStore().changed |= TheStore().values.Remove(key);
}

void Preferences::DeleteAll() {
    TheStore().values = Json::Object();
    TheStore().changed = true;
}

void Preferences::Flush() {
    if (!std::exchange(TheStore().changed, false)) {
        return;
    }
    TheStore().writes.Run([values = TheStore().values, folder = paths::Data(), path = paths::Data(FILE_NAME)] {
        std::string error;
        if (!Files::CreateFolder(folder, &error) || !Files::Replace(path, values.Dump(1), &error)) {
            Log::Error("Cannot write the preferences: {}", error);
        }
    });
}

} // namespace engine
