/*
 * Assembles the game's content and sets up worlds that begin somewhere other than the usual start.
 * load_game fills the table of kinds, then adds the rooms and their codes. start_of builds a world
 * from a recording: it applies the conditions first, then checks the room and marker, and leaves
 * the move itself to drop_into.
 */
#include "game.hpp"

#include <algorithm>
#include <stdexcept>

#include "art/fonts.hpp"
#include "engine/recording.hpp"
#include "levels/escape.hpp"
#include "levels/room_codes.hpp"
#include "player/characters.hpp"
#include "rooms/room_library.hpp"

namespace draskel {

// families.def is included twice: here each entry declares its add function, and in load_game each
// one calls it. A new entry therefore needs a matching definition, or the program won't link.
#define FAMILY(name) void add_##name(KindTable& kinds);
#include "families.def"
#undef FAMILY

namespace {

void impose(World& world, const std::string& condition) {
    if (condition == "glonk") {
        world.player1().character = Character::glonk;
        scr_characterspr(world.player1());
    } else if (condition == "escape") {
        start_escape(world, 3, 0);
    } else if (condition == "key") {
        world.global.key_inv = true;
    } else if (condition == "timeattack") {
        world.global.timeattack = true;
    } else {
        throw std::runtime_error("there is no condition called " + condition);
    }
}

}  // namespace

Content load_game(const std::string& data_folder, std::size_t plans_kept) {
    Content content{.kinds = KindTable(kind_names()),
                    .dialog_font = font_plain,
                    .headline_font = font_text,
                    .small_font = font_small};
    KindTable& kinds = content.kinds;
#define FAMILY(name) add_##name(kinds);
#include "families.def"
#undef FAMILY

    // The library is given the table of kinds, so this comes after every family has added its own.
    content.rooms = std::make_shared<RoomLibrary>(data_folder + "/rooms", kinds, plans_kept);
    add_room_codes(content);
    return content;
}

void drop_into(World& world, Room room, Marker marker) {
    obj_player& p = world.player1();
    p.state = state_normal;
    p.movespeed = 0;
    p.sprite = p.spr_idle;
    // The target has to be set before settle, which enters the room at once instead of at the end
    // of a step.
    p.targetRoom = room;
    p.targetDoor = marker == Marker::none ? Marker::A : marker;
    world.go_to(room);
    world.settle();

    // With no marker of any kind in the room, the player goes to the middle: x is 480 in a room
    // 960 wide.
    if (std::ranges::none_of(marker_kinds, [&](Kind kind) { return world.exists(kind); })) {
        p.x = p.roomstartx = world.room_width() / 2;
        p.y = p.roomstarty = world.room_height() / 2;
    } else if (const Instance* hallway = world.meeting(p, Kind::obj_hallway)) {
        // The player faces against the hallway's scale and steps out of it. With image_xscale 1,
        // xscale becomes -1 and x drops by 116; with -1, x grows by 84.
        p.xscale = p.dir = -sign(hallway->image_xscale);
        p.x = p.roomstartx = p.x - 16 + 100 * p.xscale;
    } else if (world.meets(p, Kind::obj_boxofpizza, 0, 1) || world.meets(p, Kind::obj_boxofpizza)) {
        p.x = p.roomstartx = p.x + 16;
        p.state = state_crouchjump;
    }
}

World start_of(const Recording& recording, const Content& content) {
    // The empty storage has no disk, so the run neither reads nor writes a save. A recording
    // without a seed gets 1.
    World world(content, {}, recording.seed.value_or(1));
    for (const std::string& condition : recording.conditions) impose(world, condition);
    if (recording.room.empty()) return world;

    const std::optional<Room> room = find_room(recording.room);
    if (!room || !content.rooms->has(*room)) {
        throw std::runtime_error("there is no room called " + recording.room);
    }
    const std::string& letter = recording.marker;
    if (!letter.empty() && (letter.size() > 1 || letter < "A" || letter > "E")) {
        throw std::runtime_error("there is no marker called " + letter);
    }
    // The check above leaves only A to E, and the cast needs Marker to number them in that order
    // from 0: "C" gives 2.
    drop_into(world, *room, letter.empty() ? Marker::none : static_cast<Marker>(letter[0] - 'A'));
    return world;
}

}  // namespace draskel
