/*
 * Spoils good samples at two levels. Bytes damages raw text with no regard for its form, while
 * Values walks a JSON tree and swaps, drops or repeats parts so that the result still parses. All
 * choices come from one seeded stream, so the order of calls decides the outcome.
 */
#include "tests/play/sturdy/mutator.hpp"

namespace sturdy {
namespace {

using engine::Json;

constexpr std::string_view NUMBERS[] = {"0", "-1", "1", "2", "5", "99", "-2147483648", "2147483647", "1e30", "0.5"};
constexpr std::string_view SHAPES[] = {"null", "[]", "{}", "true", "\"\"", "[null]"};
constexpr std::string_view TEXTS[] = {"",         "../..", "%", "{}", "<b>", "</color>",
                                      "\xff\xc3", "|",     ";", "\\", "\"",  "://"};

} // namespace

std::string Mutator::Bytes(std::string bytes) {
    // Makes one to four changes, and stops early once nothing is left, as there is no position to
    // pick in an empty string.
    for (int left = _random.Range(1, 5); left > 0 && !bytes.empty(); --left) {
        const std::size_t at = Below(bytes.size());
        switch (Below(5)) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8))); break;
        case 1: bytes.erase(at, Below(16)); break;
        case 2: bytes.insert(at, bytes.substr(Below(bytes.size()), Below(64))); break;
        case 3: bytes.insert(at, NUMBERS[Below(std::size(NUMBERS))]); break;
        default: bytes.insert(at, TEXTS[Below(std::size(TEXTS))]);
        }
    }
    return bytes;
}

Json Mutator::Values(const Json& json, float share) {
    if (!json.IsArray() && !json.IsObject()) {
        const std::optional<Json> inner = Json::Parse(json.AsString());
        // A text such as "5" parses too but has no members, so it is treated as a plain value.
        if (inner && inner->Size() > 0) {
            return Values(*inner, share).Dump();
        }
        return _random.Value() < share ? AwkwardLike(json) : json;
    }
    Json result = json.IsArray() ? Json::Array() : Json::Object();
    for (const Json& item : json.Items()) {
        // At a share of 0.1, one item in 40 is given zero to three copies, where zero drops it;
        // the others stay single.
        for (int copies = _random.Value() < share / 4 ? _random.Range(0, 4) : 1; copies > 0; --copies) {
            result.Push(Values(item, share));
        }
    }
    for (const auto& [key, member] : json.Members()) {
        result.Set(key, key == "k" ? member : Values(member, share));
    }
    return result;
}

Json Mutator::AwkwardLike(const Json& value) {
    const std::string_view number = NUMBERS[Below(std::size(NUMBERS))];
    if (value.IsString()) {
        // The added blank gives Bytes something to work on when the text is empty.
        return Below(2) == 0 ? std::string(number) : Bytes(value.AsString() + " ");
    }
    if (value.IsBool()) {
        return !value.AsBool();
    }
    return Json::Parse(Below(10) == 0 ? SHAPES[Below(std::size(SHAPES))] : number).value();
}

} // namespace sturdy
