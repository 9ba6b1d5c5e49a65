/*
 * Checks the table of occupiable object data that a manager builds from its list of rows. The
 * queries go through the interface, as other code would use them, while the manager is made as a
 * component on a test node. No objects are registered, so a random pick has to give null.
 */
#include "game/hub/world/occupancy/occupiable_objects_manager.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;
using Manager = OccupiableObjectsManager<OccupiableObjectType, OccupiableObject, OccupiableObjectData>;

TEST(HubOccupancy, TheDataByTypeIsBuiltOnceFromTheListAndRefusesTwoRowsOfAType) {
    const Manager& manager = test::AddNode().Add<Manager>(std::vector<OccupiableObjectData>{
        {.type = OccupiableObjectType::SakuraTree, .position = {3, 0, 12}}, {.type = OccupiableObjectType::FoodSeats}});
    const IOccupiableObjectsManager<OccupiableObjectType, OccupiableObject, OccupiableObjectData>& queries = manager;
    // The first call builds the table and the later one must return the same object, so a
    // reference to it can be held.
    const auto& byType = queries.OccupiableObjectsData();
    ASSERT_EQ(byType.size(), 2U);
    EXPECT_EQ(byType.begin()->first, OccupiableObjectType::SakuraTree) << "in the list's order";
    EXPECT_EQ(byType.at(OccupiableObjectType::SakuraTree).position, Vec3(3, 0, 12));
    EXPECT_EQ(&queries.OccupiableObjectsData(), &byType) << "kept";
    EXPECT_EQ(queries.GetRandomOccupiableObject(), nullptr) << "no objects";

    // Two rows of one type do not fail while the manager is built. The error comes when the table
    // is first asked for.
    const Manager& twice = test::AddNode().Add<Manager>(std::vector<OccupiableObjectData>{
        {.type = OccupiableObjectType::FoodSeats}, {.type = OccupiableObjectType::FoodSeats}});
    EXPECT_THROW(twice.OccupiableObjectsData(), std::logic_error);
}

} // namespace
} // namespace lumbrook::hub
