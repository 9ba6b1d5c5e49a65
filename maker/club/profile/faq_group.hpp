#pragma once

#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/profile/faq_child_view.hpp"

namespace quillora::subscription {

/// The questions and answers, read from the current texts each time that it is activated.
class FAQGroup final : public engine::Component {
public:
    static constexpr std::string_view SECTION_SEPARATOR = "<section_end>";
    static constexpr std::string_view QUESTION_SEPARATOR = "<question_end>";

    struct Definition {
        engine::ui::RectTransform& root;
        /// Makes one entry under the holder.
        std::function<FAQChildView&(engine::ui::RectTransform& holder)> childViewPrefab;
        engine::ui::RectTransform& childViewHolder;
        SimpleVerticalLayout& holderScrollLayout;
        engine::ui::Text& faqHeader;
    };

    explicit FAQGroup(Definition definition)
        : root(definition.root), childViewPrefab(std::move(definition.childViewPrefab)),
          childViewHolder(definition.childViewHolder), holderScrollLayout(definition.holderScrollLayout),
          faqHeader(definition.faqHeader) {}

    void UpdateUI();

    void OnActivate() override { UpdateUI(); }

    engine::ui::RectTransform& root;
    std::function<FAQChildView&(engine::ui::RectTransform& holder)> childViewPrefab;
    engine::ui::RectTransform& childViewHolder;
    SimpleVerticalLayout& holderScrollLayout;
    engine::ui::Text& faqHeader;

private:
    /// In the order of their sections.
    std::vector<FAQChildView*> childViews;
};

} // namespace quillora::subscription
