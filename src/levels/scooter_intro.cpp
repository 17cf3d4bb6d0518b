// The opening: Draskel rides out on a delivery, and meets a rock.
#include "art/cast.hpp"
#include "art/scenes.hpp"
#include "core/background_layers.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "levels/passages.hpp"
#include "player/characters.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Shared by the fastest scenery and the rock, so the rock seems to lie on the road.
constexpr int road_speed = 20;

// The scooter stands still, and the town goes by.
void roll_scenery(World& world) {
    // Matched by position to background_layers, which may therefore hold four entries at most.
    constexpr int speeds[] = {0, 1, 5, road_speed};
    for (int index = 0; const BackgroundLayer& background : background_layers) {
        // Counted up before the test for a missing layer, or the layers after it would take the
        // wrong speeds.
        const int speed = speeds[index++];
        Layer* layer = world.layer(background.name);
        if (!layer) continue;
        for (Picture& picture : layer->pictures) {
            if (picture.repeat_x) picture.x -= speed;
        }
    }
}

// Waits 100 steps and then slides left towards the scooter.
struct obj_rockcutscene final : Instance {
    static constexpr Kind own_kind = Kind::obj_rockcutscene;
    static constexpr Timer roll_timer{0};

    void create(World&) override { timers.start(roll_timer, 100); }
    void on_timer(World&, Timer) override { hspeed = -road_speed; }
};

// Plays the scene in two phases: riding on the spot until contacts finds the rock, then flying off
// to the right, where step ends the scene.
struct obj_titlecutscene final : Body {
    static constexpr Kind own_kind = Kind::obj_titlecutscene;

    bool drop = false;

    void create(World&) override { grav = 0.5; }

    void step(World& world) override {
        roll_scenery(world);
        if (shows(spr_drascooter) && !world.exists(Kind::obj_superdashcloud)) {
            world.spawn(Kind::obj_superdashcloud, x - 100, y);
        }
        if (drop) scr_collide(world, *this);
        // The rider stays beyond the edge while the fade runs, so without the second test the fade
        // would start again each step.
        if (x > screen_width && !fading(world)) fade_to(world, Room::Titlescreen);
    }

    void contacts(World& world) override {
        Instance* rock = world.meeting(*this, Kind::obj_rockcutscene);
        // The rock's frame doubles as a flag: 0 until it is hit and 1 afterwards, so a lasting
        // overlap counts once.
        if (!rock || rock->frame != 0) return;
        rock->frame = 1;
        scr_soundeffect(world, sfx_hurt);
        world.spawn(Kind::obj_bangeffect, x, y);
        sprite = spr_player_machfreefall;
        // From here on step runs the collision code, which hsp and vsp rely on to carry the rider
        // away.
        drop = true;
        hsp = 8;
        vsp = -20;
    }

    void draw(World& world, Canvas& canvas) override { draw_as_draskel(world, canvas, *this); }
};

}  // namespace

void add_scooter_intro(KindTable& kinds) {
    kinds.add<obj_rockcutscene>({.sprite = spr_rockcutscene, .frame_speed = 0, .depth = 1});
    kinds.add<obj_titlecutscene>({.sprite = spr_drascooter, .mask = standing_mask});
}

}  // namespace draskel
