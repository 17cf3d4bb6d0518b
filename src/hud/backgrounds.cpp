/*
 * Shifts the background layers with the view, and during the escape draws them through a shader.
 * An unseen instance does the shifting in its step. For the shader, one layer's hook opens a
 * surface and another's closes it and draws it back, so the layers drawn between the two are
 * treated as one picture.
 */
#include "hud/backgrounds.hpp"

#include "core/background_layers.hpp"
#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {

namespace {

constexpr Surface panicbg_surface{1};

// These follow the view sideways only.
constexpr BackgroundLayer ground_strips[] = {
    {"Backgrounds_Ground1", 0.25},
    {"Backgrounds_Ground2", 0.25},
};

struct obj_parrallax : Instance {
    static constexpr Kind own_kind = Kind::obj_parrallax;

    void step(World& world) override { scroll_backgrounds(world, world.view()); }
};

void scr_panicbg_start(World&, Canvas& canvas) { canvas.begin_surface(panicbg_surface); }

void scr_panicbg_end(World& world, Canvas& canvas) {
    canvas.end_surface();
    canvas.begin_shader({.shader = Shader::shd_panicbg,
                         .panic = static_cast<float>(escape_share(world).value()),
                         .time = static_cast<float>(world.milliseconds() / 1000)});
    canvas.surface(panicbg_surface);
    canvas.end_shader();
}

}  // namespace

// A wave of 150 out of a maxwave of 600 gives 0.25. The test for 0 avoids a division by zero where
// no escape has been set up.
Real escape_share(const World& world) {
    const Globals& global = world.global;
    return global.maxwave == 0 ? 0 : clamp(Real(global.wave) / global.maxwave, 0, 1);
}

void scroll_backgrounds(World& world, const Box& view) {
    for (const auto& [name, drift] : background_layers) {
        if (Layer* layer = world.layer(name)) {
            // A layer moves by a part of the view's own movement, so a smaller drift stays closer
            // to its place in the room. With drift 0.25 and the view at 400, x is 100. Layers that
            // the room lacks are skipped.
            layer->x = drift * view.left;
            layer->y = drift * view.top;
        }
    }
    for (const auto& [name, drift] : ground_strips) {
        if (Layer* layer = world.layer(name)) layer->x = drift * view.left;
    }
}

void scr_panicbg_init(World& world) {
    Layer* front = nullptr;
    for (const BackgroundLayer& background : background_layers) {
        Layer* layer = world.layer(background.name);
        if (!layer) continue;
        // The first layer found opens the surface and the last one found closes it; a lone layer
        // does both. The table must list them in drawing order, or the surface would be closed
        // before it is opened.
        if (!front) layer->before_drawing = scr_panicbg_start;
        front = layer;
    }
    if (front) front->after_drawing = scr_panicbg_end;
}

void add_backgrounds(KindTable& kinds) { kinds.add<obj_parrallax>({.visible = false}); }

}  // namespace draskel
