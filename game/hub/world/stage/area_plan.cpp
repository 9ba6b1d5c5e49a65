/*
 * Holds the fixed ground plan of each hub area in one table, built on the first call and shared by
 * all callers, who get a reference that stays valid.
 */
#include "game/hub/world/stage/area_plan.hpp"

#include "game/hub/world/root/area_hub_managers.hpp"

namespace lumbrook::hub {

using engine::Vec2;

const AreaPlan& PlanOf(HubAreaType area) {
    static const std::array<AreaPlan, 3> PLANS{{
        {.centerX = HomeHubManager::INIITAL_CAMERA_POSITION,
         .feedingStation = {-9.5F, 13.8F},
         .vendingMachine = {10.2F, 14.3F},
         .toyPlots = {{{5.5F, 11.8F}, {-15.5F, 12}, {14, 12}, {20, 11.8F}}}},
        {.centerX = 2,
         .feedingStation = {10.4F, 13.8F},
         .vendingMachine = {-9.8F, 14.3F},
         .toyPlots = {{{-4.3F, 11.8F}, {-14, 11.8F}, {-20, 12}, {20.3F, 11.9F}}},
         .tree = Vec2(15.8F, 14)},
        {.centerX = 0,
         .feedingStation = {14.2F, 13.8F},
         .vendingMachine = {10.3F, 14.3F},
         .toyPlots = {{{6.9F, 11.8F}, {20, 12}, {-12.5F, 13}, {-19.3F, 11.9F}}},
         .djBooth = Vec2(-7, 13.9F),
         .pool = Vec2(-9, 10.2F)},
    }};
    // The area's enum value is the index, so the entries must keep the order of HubAreaType. A
    // value past the table throws std::out_of_range.
    return PLANS.at(static_cast<std::size_t>(area));
}

} // namespace lumbrook::hub
