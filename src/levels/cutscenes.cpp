// Three short scenes: the stairs between levels, Glonk's button, and the flying saucer.
#include "art/bosses.hpp"
#include "art/cast.hpp"
#include "art/scenes.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "core/toppins.hpp"
#include "enemies/deaths.hpp"
#include "levels/passages.hpp"

namespace draskel {

namespace {

// Holds the players on the spot while the animation plays, then sends them to the next level. The
// cast stays hidden until `over` is set, and end_step applies that again at each step.
struct obj_cutscene_upstairs final : Instance {
    static constexpr Kind own_kind = Kind::obj_cutscene_upstairs;

    bool over = false;

    void room_start(World& world) override {
        if (!world.player1().is_draskel()) sprite = spr_cutscene_upstairsN;
        show_cast(world, false);
    }

    void step(World& world) override {
        // Repeated at each step, so that the players' own movement can't carry them away from the
        // scene.
        for (obj_player& p : Team(world)) {
            p.state = state_comingoutdoor;
            p.x = x;
            p.y = y;
        }
    }

    // Late in the step, since the camera and the toppins show themselves in theirs.
    void end_step(World& world) override { show_cast(world, over); }

    void animation_end(World& world) override {
        // Progress names the level just left: "medieval" leads to ruin_1. With any other value the
        // players keep the targetRoom they had, and the fade starts all the same.
        constexpr std::pair<std::string_view, Room> flights[] = {{"entrance", Room::medieval_1},
                                                                 {"medieval", Room::ruin_1},
                                                                 {"ruin", Room::dungeon_1},
                                                                 {"dungeon", Room::hub_room1}};
        over = true;
        // Keeps the finished animation on its last picture while the screen fades.
        hold_last_frame();
        for (const auto& [from, to] : flights) {
            if (world.global.progress != from) continue;
            for (obj_player& p : world.players()) p.targetRoom = to;
        }
        start_fade(world);
    }

    void draw(World& world, Canvas& canvas) override {
        canvas.sprite(spr_cutscene_stairwell, 0, x, y);
        // The stairwell is drawn before the palette begins, so it keeps its own colours. The
        // palette has to be closed again by end_shader, or it would spill over to later drawing.
        canvas.begin_palette(world.player1().spr_palette, world.player1().paletteselect);
        canvas.instance(*this);
        canvas.end_shader();
    }

    static void show_cast(World& world, bool shown) {
        for (obj_player& p : world.players()) p.visible = shown;
        world.camera().visible = shown;
        for (const Toppin& toppin : toppins) {
            for (Instance& follower : world.all(toppin.kind)) follower.visible = shown;
        }
    }
};

// Strolls in and starts the escape, unless he is run down first.
struct obj_glonk_pushbutton final : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_glonk_pushbutton;
    static constexpr Timer button_timer{0}, entrance_timer{1};
    static constexpr int pushing_frame = 86;

    // He waits 300 steps, then sneaks left until step 800. Those 500 steps at 0.9 carry him up to
    // 450 pixels, so the timers and the speed together decide where he stops to push the button.
    void create(World&) override {
        image_xscale = -1;
        grav = 0.5;
        timers.start(entrance_timer, 300);
        timers.start(button_timer, 800);
    }

    void on_timer(World& world, Timer timer) override {
        if (timer == button_timer) {
            hspeed = 0;
            play(spr_glonk_button);
            return;
        }
        hspeed = -0.9;
        sprite = spr_glonk_sneak;
        show_message(world, "UH OH... HERE COMES THE GLONK...", 210);
        for (obj_player& p : Team(world)) {
            if (watching(p)) p.sprite = p.spr_idle;
        }
    }

    void step(World& world) override {
        // Once the button animation is done he turns round and leaves to the right, faster than he
        // came. The positive image_xscale is also what lets outside_view remove him.
        if (shows(spr_glonk_button) && on_last_frame()) {
            image_xscale = 1;
            hspeed = 2.8;
            play(spr_glonk_walk);
        }
        // Looks at the frame number without the sprite, so any sprite given to him that reaches
        // this frame would start the panic as well.
        if (whole_frame() == pushing_frame) {
            world.global.panic = true;
            for (obj_player& p : Team(world)) {
                if (watching(p)) p.play(p.spr_bossintro);
            }
        }
        scr_collide(world, *this);
    }

    // Poses and forms end with their own sprites, and would never end with another.
    static bool watching(const obj_player& p) { return p.in(state_normal); }

    void touch(World& world, obj_player& p) override {
        // Players in other states pass through him unharmed and don't stop him. If he is run down
        // before the pushing frame, he never sets panic.
        if (!p.in(state_mach2, state_mach3)) return;
        if (p.in(state_mach2)) p.machpunchAnim = true;
        throw_corpse(world, *this, spr_glonk_dead);
        spawn_many(world, 2, Kind::obj_bangeffect, x, y);
        world.spawn(Kind::obj_slapstar, x, y);
        spawn_many(world, 3, Kind::obj_baddiegibs, x, y);
        scr_sleep(world, 50);
        shake(world, 5, 20);
        // Comes last, since the corpse and the effects above still use this object and its
        // position.
        world.remove(*this);
    }

    void outside_view(World& world) override {
        // He faces left until the button is pushed, so being out of view before then doesn't
        // remove him.
        if (image_xscale > 0) world.remove(*this);
    }
};

// Sinks until its beam finds a player, and then rises for ever.
struct obj_ufotransition final : Instance {
    static constexpr Kind own_kind = Kind::obj_ufotransition;

    bool touch = false;
    // The players' pose in the beam, which their own step would set back to its start.
    Real lift_frame = 0;

    void step(World& world) override {
        // On the step of contact the 2 down and the 2 up cancel out, so the saucer pauses for one
        // step before it rises. The flag stays set, so losing contact later doesn't make it sink
        // again.
        if (!touch) y += 2;
        touch = touch || world.meets(*this, Kind::obj_player);
        if (!touch) return;
        y -= 2;
        // One counter serves all players, so they share the same pose. After 20 steps it stands at
        // 7.
        lift_frame += 0.35;
        for (obj_player& p : Team(world)) {
            p.state = state_normal;  // out of any run or pose, which could not end in the beam
            p.sprite = spr_player_ufotransition;
            p.frame = lift_frame;
            p.frame_speed = 0.35;
            // Hangs the players 30 pixels below the saucer's own y, so they rise with it. Their x
            // is left alone.
            p.y = y + 30;
        }
    }
};

}  // namespace

void add_cutscenes(KindTable& kinds) {
    kinds.add<obj_cutscene_upstairs>({.sprite = spr_cutscene_upstairs, .depth = -10});
    kinds.add<obj_glonk_pushbutton>({.sprite = spr_glonk_scheme, .mask = standing_mask});
    kinds.add<obj_ufotransition>({.sprite = spr_ufotransition, .depth = -8});
}

}  // namespace draskel
