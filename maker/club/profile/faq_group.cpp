#include "maker/club/profile/faq_group.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/widgets/conditions.hpp"

namespace quillora::subscription {
namespace {

constexpr std::string_view PRICE_MARKERS[] = {"**subscription_price_monthly**", "**subscription_price_yearly**"};

std::vector<std::string> FilledPieces(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = engine::Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

/// Each store has its own answers, about its own way of paying.
std::string FaqText() {
    std::string text;
    if constexpr (IsIOSCondition::GetValue()) {
        text = Translate("faq_body_v4_ios");
    } else if constexpr (IsAndroidCondition::GetValue()) {
        text = Translate("faq_body_v4_android");
    } else if constexpr (IsAmazonCondition::GetValue()) {
        text = Translate("faq_body_v4_amazon");
    } else {
        engine::Log::Warning("FAQ body text not set...");
    }
    for (const std::string_view marker : PRICE_MARKERS) {
        text = engine::ReplaceAll(text, marker, "");
    }
    return text;
}

} // namespace

void FAQGroup::UpdateUI() {
    // Entries are filled in the order of the well-formed sections alone. Counting the passed-over ones too would, on
    // the next opening, show an entry's question twice once a section before it is malformed.
    std::size_t count = 0;
    for (const std::string& section : FilledPieces(FaqText(), SECTION_SEPARATOR)) {
        const std::vector<std::string> parts = FilledPieces(section, QUESTION_SEPARATOR);
        if (parts.size() != 2) {
            engine::Log::Info(
                "Translation text format is unsupported. There needs to be a question and an answer, separated by '{}'",
                QUESTION_SEPARATOR);
            continue;
        }
        if (count == childViews.size()) {
            childViews.push_back(&childViewPrefab(childViewHolder));
        }
        childViews[count++]->Setup(parts[0], parts[1]);
    }
    for (; childViews.size() > count; childViews.pop_back()) {
        childViews.back()->GetNode().Destroy();
    }
    faqHeader.GetNode().SetActive(count > 0);
    holderScrollLayout.Arrange();
}

} // namespace quillora::subscription
