#include "levels/room_codes.hpp"

#include "core/signals.hpp"
#include "levels/records.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void read_best_results(World& world) {
    for (const Level level : {Level::desert, Level::mansion, Level::factory, Level::sewer,
                              Level::freezer, Level::entrance, Level::medieval}) {
        read_score_and_toppins(world, level);
    }
}

void set_rank_notices_shown(World& world, bool shown) {
    obj_tv& tv = world.tv();
    tv.shownranka = tv.shownrankb = tv.shownrankc = shown;
}

// Lessons are not ranked, and nothing won in them is kept.
void begin_tutorial(World& world, Instance&) { set_rank_notices_shown(world, true); }

void end_tutorial(World& world, Instance&) {
    Globals& global = world.global;
    global.collect = global.collectN = 0;
    set_rank_notices_shown(world, false);
    global.saveroom.clear();
    global.baddieroom.clear();
}

void let_draskel_through(World& world, Instance& instance) {
    if (world.player1().is_draskel()) instance.mask = {};
}

}  // namespace

void add_room_codes(Content& content) {
    content.room_codes = {
        {Room::Loadiingroom, [](World& world) { world.go_to(Room::Realtitlescreen); }},
        {Room::Realtitlescreen, read_best_results},
        {Room::Scootertransition, [](World& world) { scr_soundeffect(world, sfx_scooter); }},
        {Room::strongcold_miniboss,
         [](World& world) {
             world.global.boxlist = {1, 2, 3, 4, 5};
         }},
    };
    content.instance_codes = {
        {"begin_tutorial", begin_tutorial},
        {"end_tutorial", end_tutorial},
        {"let_draskel_through", let_draskel_through},
    };
}

}  // namespace draskel
