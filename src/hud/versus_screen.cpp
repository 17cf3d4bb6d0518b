// The splash before a fight with the rival: the room stands still while the two slide in.
#include "art/bosses.hpp"
#include "core/contact.hpp"
#include "core/terrain.hpp"
#include "engine/canvas.hpp"

namespace draskel {

namespace {

constexpr int figure_width = 415, figure_height = 357;
constexpr int slide_speed = 5;

// The point is often one left over from another room.
void go_to_start_point(const World& world) {
    const obj_player& first = world.player1();
    const Point start{first.player_x, first.player_y};
    const Box room{0, 0, world.room_width(), world.room_height()};
    // The point is tested for the first player alone, but the whole team moves there. If it fails,
    // everyone stays put.
    if (!room.contains(start.x, start.y) || scr_solid(world, first, start.x, start.y)) return;
    for (obj_player& p : Team(world)) {
        p.x = start.x;
        p.y = start.y;
    }
}

// Both figures travel 415 pixels at 5 a step and arrive after 83 steps; the title's 400 take 80.
// The tests for arrival are for equality, so these distances must stay multiples of slide_speed.
// The flash follows on step 84, and timer 0 ends the scene.
struct obj_vsscreen : Instance {
    static constexpr Kind own_kind = Kind::obj_vsscreen;
    static constexpr Timer end_timer{0};
    static constexpr Timer flash_timer{2};

    // From the screen's edges, so that the two arrive together in a room of any width.
    int drasx = -figure_width, glonkx = screen_width, vsy = -400, flamey = 0;
    Real shake;
    bool flash = false, flashed = false;

    void create(World&) override { timers.start(end_timer, 300); }

    // Not at creation: everyone's room start has to run first, or the players would never arrive.
    void begin_step(World& world) override {
        visible = true;
        world.deactivate_all_but(*this);
        // Shows the room's bottom left corner, where draw_bill places the figures: x counts from 0
        // and their top from the room's height.
        world.move_view(0, world.room_height() - screen_height);
    }

    void on_timer(World& world, Timer timer) override {
        // flashed stays true, so the flash can't start again.
        if (timer == flash_timer) flash = false;
        if (timer != end_timer) return;
        // The others are woken first, so that the players are active when they are moved. Removing
        // the screen comes last.
        world.activate_all();
        go_to_start_point(world);
        world.remove(*this);
    }

    void step(World& world) override {
        // Runs on the step after flash is set. The check for a running timer keeps it from being
        // restarted at each step, which would make the flash endless.
        if (flash && !timers.running(flash_timer)) timers.start(flash_timer, 9);
        if (drasx != 0) {
            drasx += slide_speed;
        } else if (!flashed) {
            flash = flashed = true;
        }
        if (glonkx != screen_width - figure_width) glonkx -= slide_speed;
        if (vsy != 0) vsy += slide_speed;
        flamey -= 4;
        shake = world.random.real(-1, 1);
    }

    void draw(World& world, Canvas& canvas) override {
        draw_flames(world, canvas);
        draw_bill(world, canvas);
        if (!flash) return;
        // Draws the figures and title a second time through the shader, on top of the first.
        canvas.begin_shader({.shader = Shader::shd_hit});
        draw_bill(world, canvas);
        canvas.end_shader();
    }

    void draw_flames(const World& world, Canvas& canvas) const {
        const Box tile = sprite.bounds();
        // flamey keeps falling, and % keeps its sign, so the first row starts at or just above the
        // room's top. With a tile 100 high, -204 gives -4, and the rows below leave no gap.
        for (int top = flamey % tile.height(); top < world.room_height(); top += tile.height()) {
            for (int left = 0; left < world.room_width(); left += tile.width()) {
                canvas.sprite(sprite, frame, left, top);
            }
        }
    }

    // The Draskel figure's arrival switches both from shadow to full picture, which works because
    // they take equally many steps. A single shake value moves the title along a diagonal.
    void draw_bill(const World& world, Canvas& canvas) const {
        const bool arrived = drasx == 0;
        const int top = world.room_height() - figure_height;
        canvas.sprite(arrived ? spr_vsdraskel : spr_vsdraskelshadow, frame, drasx, top);
        canvas.sprite(arrived ? spr_vsglonk : spr_vsglonkshadow, frame, glonkx, top);
        canvas.sprite(spr_vstitle, frame, shake, vsy + shake);
    }
};

}  // namespace

void add_versus_screen(KindTable& kinds) {
    kinds.add<obj_vsscreen>({.sprite = spr_vsflames,
                             .mask = Box{},
                             .frame_speed = 0.1,
                             .depth = -300,
                             .visible = false});
}

}  // namespace draskel
