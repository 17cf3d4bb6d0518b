#include "levels/room_codes.hpp"

#include "art/passages.hpp"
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

// The stairs lead on by the last level finished, which has no say in the middle of the freezer.
void climb_to_freezer_roof(World& world, Instance&) {
    world.global.progress.clear();
    for (obj_player& p : world.players()) p.targetRoom = Room::floor5_room7;
}

void wind_clock(World& world, Instance&) { world.global.minutes = 10; }

void vanish_in_escape(World& world, Instance& instance) {
    if (!world.global.panic) return;
    // Listed first, an enemy goes without dying.
    world.global.baddieroom.add(instance);
    world.remove(instance);
}

// The way to the ravoderad is boarded up once it is beaten.
void pepper_door(World& world, Instance& door) {
    if (!world.global.saveroom.has(UsedList::Deed::draskah)) {
        door.sprite = spr_pepperdoor;
        return;
    }
    world.spawn(Kind::obj_doorblocked, door.x, door.y).sprite = spr_pepperdoor_closed;
    world.remove(door);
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
        {"wind_clock", wind_clock},
        {"vanish_in_escape", vanish_in_escape},
        {"pepper_door", pepper_door},
        {"climb_to_freezer_roof", climb_to_freezer_roof},
    };
}

}  // namespace draskel
