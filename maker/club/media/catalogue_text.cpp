/*
 * Prepares texts for the catalogue's search and measures how alike two of them are. SearchWordsOf
 * reduces a query to the words worth looking for, while CalculateStringSimilarity turns both texts
 * into UTF-16 and sets their edit distance against the longer length.
 */
#include "maker/club/media/catalogue_text.hpp"

#include "maker/club/media/games_tab_assets.hpp"

#include <algorithm>
#include <numeric>

namespace quillora::subscription {
namespace {

constexpr std::size_t SHORTEST_WORD = 3;

} // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : engine::DecodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // A character above 0xffff takes two units: 0x1f600 less 0x10000 is 0xf600, which
            // gives 0xd83d here and 0xde00 below.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        }
    }
    return units;
}

int GamesTabAssets::ComputeLevenshteinDistance(std::u16string_view a, std::u16string_view b) {
    // One row is enough: row[n] is the distance from the part of a read so far to the first n
    // units of b.
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : a) {
        int diagonal = row[0]++;
        for (std::size_t at = 1; at < row.size(); ++at) {
            const int substituted = diagonal + (unit == b[at - 1] ? 0 : 1);
            // The exchange keeps the old row[at], which is the next column's diagonal.
            diagonal = std::exchange(row[at], std::min({substituted, row[at] + 1, row[at - 1] + 1}));
        }
    }
    return row.back();
}

float GamesTabAssets::CalculateStringSimilarity(std::string_view a, std::string_view b) {
    const std::u16string first = ToUtf16(a);
    const std::u16string second = ToUtf16(b);
    const auto longer = static_cast<float>(std::max(first.size(), second.size()));
    // Two empty texts count as equal, which also avoids dividing by zero. "cat" and "cut" differ
    // in one unit of three, so they give about 0.67.
    return longer == 0 ? 1 : 1 - static_cast<float>(ComputeLevenshteinDistance(first, second)) / longer;
}

std::vector<std::string> SearchWordsOf(std::string_view query) {
    std::vector<std::string> words = engine::Split(query, " ");
    for (std::string& word : words) {
        std::erase_if(word, [](char c) { return !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'); });
    }
    std::erase_if(words, [](const std::string& word) { return word.size() < SHORTEST_WORD; });
    return words;
}

} // namespace quillora::subscription
