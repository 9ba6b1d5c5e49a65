/*
 * Shows its node and writes the translated no-results text into the label, with the query in the
 * marker's place.
 */
#pragma once

#include "engine/core/strings.hpp"
#include "engine/ui/graphics/text.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"

namespace quillora::subscription {

/// Says that nothing matches, quoting the query.
class NoSearchResultsGroup final : public engine::Component {
public:
    static constexpr std::string_view SEARCH_STRING_TEMPLATE = "*SEARCH_STRING*";

    explicit NoSearchResultsGroup(engine::ui::Text& noResultsText) : noResultsText(noResultsText) {}

    void Setup(std::string_view searchString) {
        GetNode().SetActive(true);
        // The marker is replaced after translation, so each language can quote the query wherever
        // its sentence needs it.
        noResultsText.SetText(engine::ReplaceAll(Translate("no_results_label"), SEARCH_STRING_TEMPLATE, searchString));
    }

private:
    engine::ui::Text& noResultsText;
};

} // namespace quillora::subscription
