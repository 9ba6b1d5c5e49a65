#pragma once

#include "engine/storage/json.hpp"

namespace quillora::subscription {

/// Writes a payload in the form that the user pool's proxy expects: one line, with a space after each colon and comma.
class JSONBuilder {
public:
    /// The value may be a list or an object. A key that is there already keeps its place.
    JSONBuilder& AddKeyValue(std::string_view key, engine::Json value);
    std::string Build() const;

private:
    engine::Json _data = engine::Json::Object();
};

} // namespace quillora::subscription
