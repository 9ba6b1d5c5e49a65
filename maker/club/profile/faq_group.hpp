#pragma once

#include "maker/club/profile/faq_child_view.hpp"

namespace quillora::subscription {

/// The questions and answers, read from the current texts each time that it is activated.
class FAQGroup final : public engine::Component {
public:
    static constexpr std::string_view SECTION_SEPARATOR = "<section_end>";
    static constexpr std::string_view QUESTION_SEPARATOR = "<question_end>";

    FAQGroup(engine::Node& faqHeader, std::function<FAQChildView&()> addChildView)
        : _faqHeader(faqHeader), _addChildView(std::move(addChildView)) {}

    void UpdateUI();

    void OnActivate() override { UpdateUI(); }

private:
    engine::Node& _faqHeader;
    std::function<FAQChildView&()> _addChildView;
    std::vector<FAQChildView*> _childViews;
};

} // namespace quillora::subscription
