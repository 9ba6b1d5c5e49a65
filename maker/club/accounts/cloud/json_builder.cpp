#include "maker/club/accounts/cloud/json_builder.hpp"

#include "engine/core/strings.hpp"

namespace quillora::subscription {
namespace {

using engine::Json;

std::string Write(const Json& value) {
    if (!value.IsObject() && !value.IsArray()) {
        return value.Dump();
    }
    std::vector<std::string> entries;
    for (const auto& [key, member] : value.Members()) {
        entries.push_back(Json(key).Dump() + ": " + Write(member));
    }
    for (const Json& item : value.Items()) {
        entries.push_back(Write(item));
    }
    const std::string inside = engine::Join(entries, ", ");
    return value.IsObject() ? '{' + inside + '}' : '[' + inside + ']';
}

} // namespace

JSONBuilder& JSONBuilder::AddKeyValue(std::string_view key, Json value) {
    _data.Set(key, std::move(value));
    return *this;
}

JSONBuilder& JSONBuilder::AddKeyList(std::string_view key, const std::vector<engine::Json>& list) {
    Json array = Json::Array();
    for (const Json& item : list) {
        array.Push(item);
    }
    return AddKeyValue(key, std::move(array));
}

JSONBuilder& JSONBuilder::AddKeyObject(std::string_view key,
                                       const std::vector<std::pair<std::string, engine::Json>>& members) {
    Json object = Json::Object();
    for (const auto& [name, value] : members) {
        object.Set(name, value);
    }
    return AddKeyValue(key, std::move(object));
}

std::string JSONBuilder::Build() const {
    return Write(_data);
}

} // namespace quillora::subscription
