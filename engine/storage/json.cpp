#include "engine/storage/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Documents come from servers and damaged files too, and every walk over a value recurses.
constexpr std::size_t MAX_DEPTH = 200;

const Json& NullValue() {
    static const Json null;
    return null;
}

double WidenAsWritten(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double wide = value;
    std::from_chars(digits, end, wide);
    return wide;
}

/// Builds a value from the parser's events, for text and CBOR alike.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json root;
    std::string error;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::string(value.begin(), value.end())); }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Document::exception& fault) override {
        const std::string_view message = fault.what();
        error = message.substr(message.find(' ') + 1);
        return false;
    }

private:
    Json& Place(Json value) {
        if (_open.empty()) {
            return root = std::move(value);
        }
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.Push(std::move(value)) : parent.Set(_key, std::move(value));
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (_open.size() >= MAX_DEPTH) {
            error = "the document is nested too deeply";
            return false;
        }
        _open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json*> _open;
    std::string _key;
};

Document ToDocument(const Json& value) {
    switch (value.GetType()) {
    case Json::Type::Null: break;
    case Json::Type::Bool: return value.AsBool();
    case Json::Type::Integer: return value.AsInt64();
    case Json::Type::Float: return value.AsDouble();
    case Json::Type::String: return value.AsString();
    case Json::Type::Array: {
        Document array = Document::array();
        for (const Json& item : value.Items()) {
            array.push_back(ToDocument(item));
        }
        return array;
    }
    case Json::Type::Object: {
        Document object = Document::object();
        for (const auto& [key, member] : value.Members()) {
            object[key] = ToDocument(member);
        }
        return object;
    }
    }
    return nullptr;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _type(Type::Bool), _integer(value) {}
Json::Json(std::int64_t value) : _type(Type::Integer), _integer(value) {}
Json::Json(double value) : _type(Type::Float), _float(value) {}
Json::Json(float value) : Json(WidenAsWritten(value)) {}
Json::Json(std::string value) : _type(Type::String), _text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
    _type = other._type;
    _integer = other._integer;
    _float = other._float;
    _text.swap(other._text);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array._type = Type::Array;
    array._items = items;
    return array;
}

Json Json::Object() {
    Json object;
    object._type = Type::Object;
    return object;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const auto& [key, value] : members) {
        object.Set(key, value);
    }
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    if (Document::sax_parse(text, &builder, Document::input_format_t::json, true, true)) {
        return std::move(builder.root);
    }
    if (error) {
        *error = builder.error;
    }
    return std::nullopt;
}

std::optional<Json> Json::ParseCbor(std::string_view bytes) {
    Builder builder;
    if (Document::sax_parse(bytes, &builder, Document::input_format_t::cbor)) {
        return std::move(builder.root);
    }
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::string Json::DumpCbor() const {
    std::string bytes;
    Document::to_cbor(ToDocument(*this), bytes);
    return bytes;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? _integer != 0 : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (_type == Type::Float && std::abs(_float) < static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(_float);
    }
    return IsInteger() ? _integer : fallback;
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) {
        return static_cast<double>(_integer);
    }
    return _type == Type::Float ? _float : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? _text : std::string(fallback);
}

std::size_t Json::Size() const {
    return IsArray() ? _items.size() : _members.size();
}

const Json& Json::operator[](std::size_t index) const {
    return index < _items.size() ? _items[index] : NullValue();
}

Json& Json::Push(Json item) {
    if (!IsArray()) {
        *this = Array();
    }
    return _items.emplace_back(std::move(item));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : NullValue();
}

const Json* Json::Find(std::string_view key) const {
    const auto member = std::ranges::find(_members, key, &Member::key);
    return member == _members.end() ? nullptr : &member->value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) {
        *this = Object();
    }
    if (Json* member = Find(key)) {
        return *member = std::move(value);
    }
    _members.push_back({std::string(key), std::move(value)});
    return _members.back().value;
}

bool Json::Remove(std::string_view key) {
    return std::erase_if(_members, [key](const Member& member) { return member.key == key; }) > 0;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && _type != other._type) {
        return AsDouble() == other.AsDouble();
    }
    return _type == other._type && _integer == other._integer && _float == other._float && _text == other._text &&
           _items == other._items && _members == other._members;
}

} // namespace engine
