/*
 * Builds a tile for each entry of a constant table: a node with a touch box, and under it a pivot
 * that carries the picture, house, host, toys and completion marker. The parts that change later
 * are collected in a `MapAreaBase::Definition`, which is moved into the tile's component last, so
 * they have to exist before it. `MapAreaBase::Init` then fills in what depends on saved progress.
 * The data list and the tile list walk the same table, so their entries correspond by index.
 */
#include "game/foundation/map/areas/areas_layout.hpp"

#include "engine/input/collider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "game/foundation/map/areas/indoors_map_area.hpp"
#include "game/foundation/map/areas/outdoors_map_area.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/ui/merge_bar/merge_bar_layout.hpp"

#include <array>

namespace lumbrook::map {
namespace {

using namespace engine;

// A tile's layers from back to front, 0 to 5. `OUTSIDE` lies above `TOYS`, so the outside view of
// an indoor tile covers the picture, the house, the toys and the host, but leaves the marker and
// the bar in sight.
enum Order { PICTURE, HOUSE, TOYS, OUTSIDE, MARKER, BAR };

struct TilePlan {
    HubAreaType area;
    float x;
    /// From left to right.
    std::array<ToyType, 4> toys;
    Vec2 marker;
};

// The tiles stand 13.65 apart. The outer two also match the ends of the camera's range in a 16:9
// view, where half the width is 5.4 * 16 / 9 = 9.6: the bounds give -14 + 9.6 = -4.4 and 32.5 -
// 9.6 = 22.9. A tile moved further out needs wider bounds in `MapController` to be centred.
constexpr std::array<TilePlan, 3> TILES{{
    {HubAreaType::Home,
     -4.4f,
     {ToyType::Trampoline, ToyType::Cactus, ToyType::Speaker, ToyType::Treadmill},
     {4.3f, 3.3f}},
    {HubAreaType::Yard, 9.25f, {ToyType::Swing, ToyType::Spinner, ToyType::Bath, ToyType::Basketball}, {2.4f, 3.3f}},
    {HubAreaType::Beach,
     22.9f,
     {ToyType::Volleyball, ToyType::Hammock, ToyType::FlowerPool, ToyType::Slide},
     {2.4f, 3.3f}},
}};

constexpr int HOUSE_STAGES = 5;
constexpr Vec3 HOUSE_POSITION{0, -1.35f, 0};
constexpr Vec3 HOST_POSITION{0, -2.85f, 0};
constexpr float HOST_SCALE = 0.7f;
constexpr Vec3 TOUCH_SIZE{10.4f, 7.6f, 1};
// Where the toys' feet stand, relative to the pivot. `BuildTile` pairs them with `TilePlan::toys`
// by index, so the two arrays must keep the same length.
constexpr std::array<Vec2, 4> TOY_PLACES{{{-3.75f, -2.1f}, {-1.75f, -2.85f}, {1.75f, -2.85f}, {3.75f, -2.1f}}};
/// Each toy's picture is fitted into a box of this size.
constexpr Vec2 TOY_BOX{1.95f, 1.6f};

constexpr Vec2 BAR_CANVAS_SIZE{1100, 256};
constexpr float BAR_Y = -4.45f;
constexpr float BAR_SCALE = 0.68f;

SpriteRenderer& AddToy(Node& pivot, ToyType type, Vec2 foot) {
    const Sprite picture(fmt::format("map/{}", type));
    const Vec2 fit = TOY_BOX / picture.Size();
    // The smaller ratio keeps the proportions and stays inside the box: a picture of 3.9 by 1.6
    // gives ratios 0.5 and 1, and is drawn at 1.95 by 0.8.
    const float scale = std::min(fit.x, fit.y);
    // Taking this point off, scaled, puts the lower edge on `foot` wherever the picture's origin
    // lies. If the 3.9 by 1.6 picture has its origin in the centre, its bottom is at -0.8, so the
    // node goes 0.4 above the foot.
    const Vec2 bottomMiddle{(picture.Min().x + picture.Max().x) / 2, picture.Min().y};
    SpriteRenderer& toy =
        AddSprite(pivot, ToString(type), {.sprite = picture, .order = TOYS, .size = picture.Size() * scale},
                  Vec3(foot - bottomMiddle * scale, 0));
    // Shown by the tile once the toy is unlocked.
    toy.SetEnabled(false);
    return toy;
}

/// The area's first kind stands at the front, to welcome the player.
void AddHost(Node& pivot, HubAreaType area) {
    Node& node = pivot.AddChild("Host", HOST_POSITION);
    node.SetLocalScale(HOST_SCALE);
    const std::string skin = CharacterSkinsConfig::GetSkinName(CharactersData::Of(area).CharacterTypes().front(), area);
    node.Add<SkeletonRenderer>(SkeletonRenderer::Definition{.rig = "cast/adult", .skin = skin, .animation = "Idle"})
        .SetSortingOrder(TOYS);
}

Node& AddMarker(Node& pivot, Vec2 position) {
    Node& marker =
        AddSprite(pivot, "Complete", {.sprite = "map/rosette", .order = MARKER}, Vec3(position, 0)).GetNode();
    // The sparkles hang under the rosette, so the one node returned here stands for both.
    AddParticles(marker, "Sparkles", "shared/reward_sparkles", {.order = MARKER}).GetNode().SetLocalScale(0.45f);
    return marker;
}

MergeProgressBar& AddBar(Node& root, float x) {
    // Hung under the root rather than the tile's pivot, so that the bar keeps its size while the
    // tile swells.
    Node& holder = root.AddChild("Progress", {x, BAR_Y, 0});
    holder.SetLocalScale(BAR_SCALE);
    ui::Canvas& canvas =
        ui::AddCanvas(holder, {.mode = ui::RenderMode::World, .order = BAR, .reference = BAR_CANVAS_SIZE});
    return BuildMergeProgressBar(canvas, {.hideOnInit = true, .updateAfterProgressionComplete = true});
}

MapAreaBase& BuildTile(Node& root, const TilePlan& plan) {
    Node& node = root.AddChild(fmt::format("{}Tile", plan.area), {plan.x, 0, 0});
    // On the outer node, not the pivot: the touch box stays the same size during the swelling.
    node.Add<BoxCollider>(TOUCH_SIZE);
    Node& pivot = node.AddChild("Pivot");
    SpriteRenderer& picture =
        AddSprite(pivot, "Picture", {.sprite = fmt::format("map/{}", plan.area), .order = PICTURE});
    AddHost(pivot, plan.area);

    MapAreaBase::Definition tile{.areaType = plan.area,
                                 .pivot = &pivot,
                                 .mainRenderer = &picture,
                                 .houseRenderer = &AddSprite(pivot, "House", {.order = HOUSE}, HOUSE_POSITION),
                                 .areaCompleteObject = &AddMarker(pivot, plan.marker),
                                 .progressBar = &AddBar(root, plan.x)};
    // Stage 1 lands at index 0, which is how `ShowHouse` looks the pictures up.
    for (int stage = 1; stage <= HOUSE_STAGES; ++stage) {
        tile.houseUpgradeImages.emplace_back(fmt::format("map/{}_house{}", plan.area, stage));
    }
    for (std::size_t place = 0; const ToyType toy : plan.toys) {
        tile.toyData.push_back({toy, &AddToy(pivot, toy, TOY_PLACES.at(place++))});
    }
    if (plan.area != HubAreaType::Home) {
        return node.Add<OutdoorsMapArea>(std::move(tile));
    }
    return node.Add<IndoorsMapArea>(std::move(tile),
                                    AddSprite(pivot, "Outside", {.sprite = "map/Home_outside", .order = OUTSIDE}));
}

} // namespace

std::vector<MapAreaData> MapAreasData() {
    std::vector<MapAreaData> data;
    for (const TilePlan& plan : TILES) {
        data.push_back({plan.area, &CharactersData::Of(plan.area)});
    }
    return data;
}

std::vector<MapAreaBase*> BuildMapAreas(Node& root) {
    std::vector<MapAreaBase*> tiles;
    for (const TilePlan& plan : TILES) {
        tiles.push_back(&BuildTile(root, plan));
    }
    return tiles;
}

} // namespace lumbrook::map
