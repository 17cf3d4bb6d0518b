// Red and green copies of a player: the trail of a fast move, and the burst of a taunt attack.
#include "core/footing.hpp"
#include "core/signals.hpp"
#include "player/characters.hpp"

namespace draskel {

namespace {

constexpr int blink_steps = 3;

struct AfterImage : Attachment {
    static constexpr Timer hide_timer{1};
    static constexpr Timer show_timer{2};

    void create(World& world) override {
        blend = world.random.pick({colours::red, colours::green});
        timers.start(hide_timer, blink_steps);
    }

    Footing footing;  // the figure's, where it was left behind on a slope

    // As a faint silhouette behind foes and prizes, so that the eye stays on the player and on
    // what lies ahead. `fading` is what is left of its opacity.
    void draw_faint(Canvas& canvas, Real fading) {
        SpriteStyle style = style_of(*this);
        style.alpha *= 0.3 * fading;
        const Stance stood = stance(x, y, footing, style);
        Instance shown = *this;
        shown.x = stood.x;
        shown.y = stood.y;
        draw_flash(canvas, shown, stood.style);
    }

    void draw(World&, Canvas& canvas) override { draw_faint(canvas, 1); }
};

// Its maker gives it the player's picture. The whole trail blinks as one.
struct obj_mach3effect : AfterImage {
    static constexpr Kind own_kind = Kind::obj_mach3effect;
    static constexpr Timer life_timer{0};

    static constexpr int life = 15;

    // Fading as it ages, so that only the freshest of the trail stands out.
    void draw(World& world, Canvas& canvas) override {
        if (footing.step < 0) footing = figure_footing(world, player(world));
        draw_faint(canvas, Real(timers.steps_left(life_timer)) / life);
    }

    void create(World& world) override {
        AfterImage::create(world);
        timers.start(life_timer, life);
    }

    void on_timer(World& world, Timer timer) override {
        if (timer == life_timer) return world.remove(*this);
        for (Instance& image : world.all(own_kind)) image.alpha = timer == hide_timer ? 0 : 1;
        timers.start(show_timer, blink_steps);
    }

    void step(World& world) override {
        const bool fast = player(world).in(
            state_grabbed, state_tacklecharge, state_mach3, state_climbwall, state_hookshot,
            state_mach2, state_handstandjump, state_machslide, state_slam, state_reserved35,
            state_machfreefall, state_superslam, state_machroll, state_chainsaw, state_Sjump);
        if (!fast) world.remove(*this);
    }
};

struct obj_tauntafterimage : AfterImage {
    static constexpr Kind own_kind = Kind::obj_tauntafterimage;

    void create(World& world) override {
        AfterImage::create(world);
        const obj_player& p = world.player1();
        sprite = in_character(p, p.sprite);
        frame = p.frame;
        image_xscale = p.xscale;
    }

    void on_timer(World&, Timer timer) override {
        alpha = timer == hide_timer ? 0 : 1;
        timers.start(timer == hide_timer ? show_timer : hide_timer, blink_steps);
    }

    void outside_view(World& world) override { world.remove(*this); }
};

struct obj_tauntaftereffectspawner : Instance {
    static constexpr Kind own_kind = Kind::obj_tauntaftereffectspawner;
    static constexpr Timer burst_timer{0};

    void create(World&) override { timers.start(burst_timer, 2); }

    void on_timer(World& world, Timer) override {
        constexpr int speed = 20;
        for (const int across : {-speed, 0, speed}) {
            for (const int down : {-speed, 0, speed}) {
                if (across == 0 && down == 0) continue;
                Instance& image = world.spawn(Kind::obj_tauntafterimage, x, y);
                image.hspeed = across;
                image.vspeed = down;
            }
        }
    }

    void step(World& world) override {
        if (!world.player1().in(state_backbreaker)) world.remove(*this);
    }
};

}  // namespace

void add_after_images(KindTable& kinds) {
    kinds.add<obj_mach3effect>({.depth = wake_depth});
    kinds.add<obj_tauntafterimage>({.depth = wake_depth});
    kinds.add<obj_tauntaftereffectspawner>();
}

}  // namespace draskel
