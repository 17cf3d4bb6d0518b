#include "rooms/scenery.hpp"

#include "core/background_layers.hpp"
#include "engine/random.hpp"
#include "rooms/fitting.hpp"
#include "rooms/tiler.hpp"

namespace draskel {

namespace {

constexpr std::pair<std::string_view, int> asset_layers[] = {
    {"Assets_1", 200},
    {"Assets_2", 300},
    {"Assets_front", -5},
};

Layer& layer_for(const Thing& prop, std::vector<Layer>& layers) {
    const std::string name = prop.layer.empty() ? "Assets_1" : prop.layer;
    const auto made = std::ranges::find(layers, name, &Layer::name);
    if (made != layers.end()) return *made;
    for (const auto& [known, depth] : asset_layers) {
        if (known == name) return layers.emplace_back(Layer{.name = name, .depth = depth});
    }
    prop.source.refuse("there is no layer \"" + name + "\"");
}

void add_prop(const Place& place, const Theme* theme, std::vector<Layer>& layers) {
    const Thing& prop = place.thing;
    Sprite sprite = theme ? theme->prop(prop.prop) : Sprite{};
    if (!sprite) sprite = find_sprite(prop.prop);
    if (!sprite) prop.source.refuse("there is no prop \"" + prop.prop + "\"");
    const Shape shape{{}, prop.fit.value_or(shape_of_prop(sprite).fit)};
    const Pose pose = place.position ? Pose{place.position->x, place.position->y}
                                     : fit_into(pixels_of(place.cells), shape, 1, 1);
    layer_for(prop, layers)
        .pictures.push_back({.name = prop.name,
                             .sprite = sprite,
                             .x = pose.x + prop.dx,
                             .y = pose.y + prop.dy,
                             .xscale = prop.xscale,
                             .yscale = prop.yscale,
                             .frame = prop.frame.value_or(0),
                             .frame_speed = prop.frame ? 0 : sprite->speed});
}

void add_props(const Blueprint& blueprint, std::vector<Layer>& layers) {
    blueprint.map.each([&](int column, int row) {
        const Box cell = Box{0, 0, 1, 1}.moved(column, row);
        for (const Thing& thing : blueprint.sign_at(column, row).things) {
            if (!thing.kind) add_prop({thing, {}, cell}, blueprint.theme, layers);
        }
    });
    for (const Place& place : blueprint.places) {
        if (!place.thing.kind) add_prop(place, blueprint.theme, layers);
    }
}

// Where the view's top is while the player stands on the horizon.
int view_top_at_horizon(const Blueprint& blueprint) {
    constexpr int eye_height = 46;
    return round(clamp(Real(blueprint.horizon - eye_height - screen_height / 2), 0,
                       blueprint.height - screen_height));
}

// One to each patch of sky: far cheaper to draw than a pattern that is mostly air.
void scatter(Sprite sprite, int horizon, int room_width, Layer& layer) {
    constexpr int patch_width = 520, patch_height = 130, lowest = 190;
    Random random(static_cast<std::uint64_t>(sprite.frames() + room_width));
    for (int y = horizon - lowest; y > patch_height / 2; y -= patch_height) {
        for (int x = 0; x < room_width; x += patch_width) {
            layer.pictures.push_back({.sprite = sprite,
                                      .x = x + random.whole(0, patch_width),
                                      .y = y - random.whole(0, patch_height - 40),
                                      .frame = random.whole(0, sprite.frames() - 1)});
        }
    }
}

void add_backdrop(const Backdrop& backdrop, int horizon, const Blueprint& room, Layer& layer) {
    if (backdrop.anchor == Backdrop::Anchor::scatter) {
        return scatter(backdrop.sprite, horizon, room.width, layer);
    }
    const bool pinned = backdrop.anchor == Backdrop::Anchor::view;
    layer.pictures.push_back({.sprite = backdrop.sprite,
                              .y = pinned ? 0 : horizon,
                              .frame_speed = backdrop.sprite->speed,
                              .repeat_x = !pinned,
                              .repeat_y = backdrop.anchor == Backdrop::Anchor::pattern,
                              .pinned = pinned});
    if (!backdrop.below) return;
    for (int y = horizon + backdrop.sprite.bounds().bottom; y < room.height;
         y += backdrop.below.bounds().height()) {
        layer.pictures.push_back({.sprite = backdrop.below, .y = y, .repeat_x = true});
    }
}

void paint_backgrounds(const Blueprint& blueprint, std::vector<Layer>& layers) {
    int number = 0;
    for (const auto& [name, drift] : background_layers) {
        Layer layer{.name = std::string(name), .depth = 1000 - 100 * number++};
        const int horizon = blueprint.horizon - round(drift * view_top_at_horizon(blueprint));
        for (const Backdrop& backdrop : blueprint.theme->backdrops) {
            if (backdrop.layer == number) add_backdrop(backdrop, horizon, blueprint, layer);
        }
        if (!layer.pictures.empty()) layers.push_back(std::move(layer));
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
