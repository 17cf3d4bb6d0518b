#include "rooms/scenery.hpp"

#include "rooms/fitting.hpp"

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

void add_prop(const Place& place, std::vector<Layer>& layers) {
    const Thing& prop = place.thing;
    const Sprite sprite = find_sprite(prop.prop);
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

}  // namespace

std::vector<Layer> paint_scenery(const Blueprint& blueprint) {
    std::vector<Layer> layers;
    blueprint.map.each([&](int column, int row) {
        for (const Thing& thing : blueprint.sign_at(column, row).things) {
            if (!thing.kind) add_prop({thing, {}, Box{0, 0, 1, 1}.moved(column, row)}, layers);
        }
    });
    for (const Place& place : blueprint.places) {
        if (!place.thing.kind) add_prop(place, layers);
    }
    return layers;
}

}  // namespace draskel
