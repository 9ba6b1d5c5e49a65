/*
 * Keeps a list row in step with one ad unit, and lets a tester show the unit or switch its
 * network. Init binds the unit; until then the press and update handlers do nothing. From then on
 * OnUpdate reads the unit afresh and rewrites the text and the state button. Active rows register
 * in the shared adDataList, through which a switch made in one row reaches the others of the same
 * service.
 */
#include "maker/base/debug/tabs/ad_service_data.hpp"

#include "maker/base/ads/ad_service.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/system/short_number.hpp"

namespace quillora::debug {
namespace {

/// By the unit's state.
constexpr std::array<std::pair<std::string_view, engine::Color>, 3> STATES{
    {{"Empty", engine::colors::WHITE}, {"Loading", tab::YELLOW}, {"Loaded", tab::GREEN}}};

// A unit that is loading or loaded has no wait, hence the zero; an empty one shows its timeout
// only if it may load.
std::string NextLoad(const AdData& ad) {
    if (ad.state != AdData::STATE_EMPTY) {
        return "0.00s";
    }
    return ad.CanLoadAd() ? ShortNumber(ad.preload_timeout) + "s" : "next session";
}

std::string Describe(const AdData& ad) {
    // A negative maximum means no limit, for both figures. With a maximum of 5 and attempt 2, 3
    // loads are left; a negative attempt counts as 0, so all 5 are left.
    const auto count = [&ad](int loads) { return ad.max_attempts < 0 ? "unlimited" : std::to_string(loads); };
    return fmt::format("{}, type: {}, max load attempts: {}, loads left: {}, next load: {}.", ad.ad_service->title,
                       ad.type, count(ad.max_attempts), count(ad.max_attempts - std::max(ad.attempt, 0)), NextLoad(ad));
}

} // namespace

AdServiceData::AdServiceData() : title_text(tab::AddRowLabel(GetNode())) {
    engine::ui::Button& stateButton = tab::AddButton(GetNode(), "ShowAd", "Empty");
    engine::ui::Button& disableButton = tab::AddButton(GetNode(), "SwitchService", "Disable");
    ad_state_button_image = stateButton.GetImage();
    ad_state_button_text = stateButton.Label();
    disable_button_image = disableButton.GetImage();
    disable_button_text = disableButton.Label();
    stateButton.Clicked.Subscribe(this, &AdServiceData::ShowAd);
    disableButton.Clicked.Subscribe(this, &AdServiceData::TogleAdService);
}

void AdServiceData::Init(AdData& ad) {
    ad_data = &ad;
    UpdateText();
    UpdateOtherButtons(ad.ad_service->state == AdService::STATE_ENABLED);
}

AdLocation AdServiceData::GenerateDebugAdLocation(AdData& ad) {
    return {.keyword = std::string(AdLocation::KEYWORD_DEBUG_CONSOLE.keyword), .ad = &ad};
}

void AdServiceData::UpdateOtherButtons(bool on) {
    ad_data->ad_service->state = on ? AdService::STATE_ENABLED : AdService::STATE_DISABLED;
    ShowSwitch(on);
    for (const engine::Ref<AdServiceData>& row : adDataList) {
        // A destroyed row leaves an empty reference, and a row without a unit has no service to
        // compare, so both are skipped.
        if (row && row->ad_data && row->ad_data->ad_service->service_id == ad_data->ad_service->service_id) {
            row->ShowSwitch(on);
        }
    }
}

void AdServiceData::ShowSwitch(bool on) {
    if (disable_button_text && disable_button_image) {
        disable_button_text->SetText(on ? "Disable" : "Enable");
        disable_button_image->SetColor(on ? engine::colors::WHITE : tab::RED);
    }
}

void AdServiceData::TogleAdService() {
    if (ad_data) {
        // Only a disabled service turns on here; any other state turns off.
        UpdateOtherButtons(ad_data->ad_service->state == AdService::STATE_DISABLED);
    }
}

void AdServiceData::ShowAd() {
    if (!ad_data) {
        return;
    }
    AdService* service = ad_data->ad_service;
    // The service is asked only for a loaded unit, and the shared records change only once it
    // reports success, so a refused show leaves the previous ones in place.
    if (ad_data->state == AdData::STATE_LOADED && service->ShowAd(*ad_data)) {
        AdServices::active_service = service;
        service->location_showing = ad_data->ad_location;
    }
}

void AdServiceData::OnActivate() {
    std::erase_if(adDataList, [](const engine::Ref<AdServiceData>& row) { return !row; });
    adDataList.emplace_back(this);
    OnUpdate();
}

void AdServiceData::OnDeactivate() {
    std::erase_if(adDataList, [this](const engine::Ref<AdServiceData>& row) { return !row || row.Get() == this; });
}

void AdServiceData::OnUpdate() {
    if (!ad_data) {
        return;
    }
    UpdateText();
    UpdateAdStateButton();
}

void AdServiceData::UpdateText() {
    // Needs a bound unit, which Init and OnUpdate ensure before they call this.
    title_text.SetText(Describe(*ad_data));
}

void AdServiceData::UpdateAdStateButton() {
    if (ad_state_button_text && ad_state_button_image) {
        // The state is the index into STATES, 0 to 2; `at` throws for a value outside that range.
        const auto& [label, color] = STATES.at(ad_data->state);
        ad_state_button_text->SetText(label);
        ad_state_button_image->SetColor(color);
    }
}

} // namespace quillora::debug
