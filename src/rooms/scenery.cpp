/*
 * Builds a room's layers in one list: tiles from the survey of the map, then backgrounds, then
 * props. The tiles must come first, because their result is assigned over the whole list, while
 * the later steps add to it. Tiles and backgrounds need a theme; without one, a room gets its
 * props alone. Props share layers by name, so one is added only when no layer of that name is
 * there yet.
 */
#include "rooms/scenery.hpp"

#include "core/background_layers.hpp"
#include "engine/random.hpp"
#include "rooms/fitting.hpp"
#include "rooms/tiler.hpp"

namespace draskel {

namespace {

struct AssetLayer {
    std::string_view name;
    int depth;
    Colour dimming;  // of a theme's props, so that what can be touched stands out before them
};

constexpr AssetLayer asset_layers[] = {
    {"Assets_1", 200, Colour::hex(0xe0d8e4)},
    {"Assets_2", 300, Colour::hex(0xa49ab4)},
    {"Assets_front", -5, colours::white},
};

const AssetLayer& asset_layer_of(const Thing& prop) {
    // The first row of the table serves props that name no layer, so its place there matters.
    if (prop.layer.empty()) return asset_layers[0];
    const auto* found = std::ranges::find(asset_layers, prop.layer, &AssetLayer::name);
    if (found == std::end(asset_layers)) {
        prop.source.refuse("there is no layer \"" + prop.layer + "\"");
    }
    return *found;
}

// The reference holds only until another layer is added, since growing the vector may move its
// elements; add_prop uses it at once.
Layer& find_or_add(const AssetLayer& wanted, std::vector<Layer>& layers) {
    const auto made = std::ranges::find(layers, wanted.name, &Layer::name);
    if (made != layers.end()) return *made;
    return layers.emplace_back(Layer{.name = std::string(wanted.name), .depth = wanted.depth});
}

void add_prop(const Place& place, const Theme* theme, std::vector<Layer>& layers) {
    const Thing& prop = place.thing;
    const AssetLayer& layer = asset_layer_of(prop);
    // The theme's own name for a prop goes before a sprite's whole name, and only a sprite found
    // through the theme is dimmed.
    const Sprite themed = theme ? theme->prop(prop.prop) : Sprite{};
    const Sprite sprite = themed ? themed : find_sprite(prop.prop);
    if (!sprite) prop.source.refuse("there is no prop \"" + prop.prop + "\"");
    const Shape shape{{}, prop.fit.value_or(shape_of_prop(sprite).fit)};
    // A place with a position keeps it; otherwise the cells and the fit decide. Only x and y are
    // taken from the pose: the scale comes from the prop, and dx and dy are added last.
    const Pose pose = place.position ? Pose{place.position->x, place.position->y}
                                     : fit_into(pixels_of(place.cells), shape, 1, 1);
    find_or_add(layer, layers)
        .pictures.push_back({.name = prop.name,
                             .sprite = sprite,
                             .x = pose.x + prop.dx,
                             .y = pose.y + prop.dy,
                             .xscale = prop.xscale,
                             .yscale = prop.yscale,
                             .frame = prop.frame.value_or(0),
                             .frame_speed = prop.frame ? 0 : sprite->speed,
                             .blend = themed ? layer.dimming : colours::white});
}

void add_props(const Blueprint& blueprint, std::vector<Layer>& layers) {
    blueprint.map.each([&](int column, int row) {
        const Box cell = Box{0, 0, 1, 1}.moved(column, row);
        for (const Thing& thing : blueprint.sign_at(column, row).things) {
            if (!thing.kind) add_prop({thing, {}, cell}, blueprint.theme, layers);
        }
    });
    // Things with a kind are instances, which are left out here as above.
    for (const Place& place : blueprint.places) {
        if (!place.thing.kind) add_prop(place, blueprint.theme, layers);
    }
}

// One to each patch of sky: far cheaper to draw than a pattern that is mostly air.
void scatter(const Backdrop& backdrop, int horizon, int room_width, Layer& layer) {
    const Sprite sprite = backdrop.sprite;
    constexpr int patch_width = 520, patch_height = 130, lowest = 190;
    // The seed rests on the sprite's frame count and the room's width alone, so reading a room
    // again scatters its sky the same way.
    Random random(static_cast<std::uint64_t>(sprite.frames() + room_width));
    // With the horizon at 448, rows start from 258 and 128; the next, -2, is not above 65 and ends
    // the loop. A room 960 wide has patches at 0 and 520, so it gets four pictures.
    for (int y = horizon - lowest; y > patch_height / 2; y -= patch_height) {
        for (int x = 0; x < room_width; x += patch_width) {
            layer.pictures.push_back({.sprite = sprite,
                                      .x = x + random.whole(0, patch_width),
                                      .y = y - random.whole(0, patch_height - 40),
                                      .frame = random.whole(0, sprite.frames() - 1),
                                      .blend = backdrop.tint});
        }
    }
}

// Skies are drawn for a room one screen high. Where the view can centre on the player, the horizon
// is higher on the screen, and the sun would have set behind it.
int sky_top(const Blueprint& room) {
    constexpr int horizon_as_drawn = 448, most_raised = 132;
    // With a horizon of 900 and a horizon_view of 500, this gives 900 - 500 - 448 = -48. A result
    // of -200 would be held at -132, a positive one at 0.
    return std::clamp(room.horizon - room.horizon_view() - horizon_as_drawn, -most_raised, 0);
}

void add_backdrop(const Backdrop& backdrop, int horizon, const Blueprint& room, Layer& layer) {
    if (backdrop.anchor == Backdrop::Anchor::scatter) {
        return scatter(backdrop, horizon, room.width, layer);
    }
    // A pinned picture is placed by the view and not repeated; the others start at the horizon and
    // repeat sideways, a pattern downwards as well.
    const bool pinned = backdrop.anchor == Backdrop::Anchor::view;
    layer.pictures.push_back({.sprite = backdrop.sprite,
                              .y = pinned ? sky_top(room) : horizon,
                              .frame_speed = backdrop.sprite->speed,
                              .blend = backdrop.tint,
                              .repeat_x = !pinned,
                              .repeat_y = backdrop.anchor == Backdrop::Anchor::pattern,
                              .pinned = pinned});
    if (!backdrop.below) return;
    // Fills the room from the backdrop's lower edge down. With that edge at 540, a height of 100
    // and a room 700 high, rows go at 540 and 640. The height must be above 0, or y would never
    // advance.
    for (int y = horizon + backdrop.sprite.bounds().bottom; y < room.height;
         y += backdrop.below.bounds().height()) {
        layer.pictures.push_back(
            {.sprite = backdrop.below, .y = y, .blend = backdrop.tint, .repeat_x = true});
    }
}

void paint_backgrounds(const Blueprint& blueprint, std::vector<Layer>& layers) {
    int number = 0;
    for (const auto& [name, drift] : background_layers) {
        // The number ties a backdrop to its layer and sets the depth, 1100, 1000, 900 and so on,
        // so it has to count layers that stay empty too.
        Layer layer{.name = std::string(name), .depth = 1100 - 100 * number};
        // A drift of 0.5 with a horizon_view of 300 raises a horizon of 800 to 650.
        const int horizon = blueprint.horizon - round(drift * blueprint.horizon_view());
        for (const Backdrop& backdrop : blueprint.theme->backdrops) {
            if (backdrop.layer == number) add_backdrop(backdrop, horizon, blueprint, layer);
        }
        if (!layer.pictures.empty()) layers.push_back(std::move(layer));
        ++number;
    }
}

}  // namespace

std::vector<Layer> paint_scenery(const Blueprint& blueprint) {
    std::vector<Layer> layers;
    if (blueprint.theme) {
        layers = lay_tiles(survey(blueprint), blueprint.theme->tiles);
        paint_backgrounds(blueprint, layers);
    }
    add_props(blueprint, layers);
    return layers;
}

}  // namespace draskel
