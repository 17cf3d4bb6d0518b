// A player's life outside its step: creation, room changes, timers and drawing.
#include "player/player.hpp"

#include "art/cast.hpp"
#include "coop/partners.hpp"
#include "core/achievements.hpp"
#include "core/display_options.hpp"
#include "core/footing.hpp"
#include "core/signals.hpp"
#include "core/toppins.hpp"
#include "player/characters.hpp"
#include "player/footwork.hpp"

namespace draskel {

namespace {

// Player 1's set-up also loads what belongs to no single player, the display options and
// achievements; player 2's leaves them out, so they are loaded once.
void set_up_player1(World& world, obj_player& p) {
    scr_initinput(world);
    scr_characterspr(p);
    p.state = state_titlescreen;
    p.mask = standing_mask;
    load_display_options(world);
    create_achievement_section(world);
    load_achievements(world);
}

void set_up_player2(World& world, obj_player& p) {
    scr_initinput2(world);
    p.character = Character::glonk;
    scr_characterspr(p);
    p.paletteselect = 0;
}

// Any marker is better than none: the old position may be inside this room's walls.
const Instance* arrival_marker(const World& world, Marker letter) {
    if (letter == Marker::none) return nullptr;
    // The letter's value is its index in marker_kinds, so the enum and that table must keep the
    // same order. Marker::none has already left and never becomes an index.
    const Instance* marker = world.first(marker_kinds[static_cast<int>(letter)]);
    for (const Kind other : marker_kinds) {
        if (!marker) marker = world.first(other);
    }
    return marker;
}

// The offset depends on how the player left the last room, and a hallway wins over a box: with
// hallwaydirection -1, a marker at x 200 puts the player at 100, a box would give 232 and a plain
// door 216. Without a marker the old position stays.
void arrive(const World& world, obj_player& p) {
    if (p.in(state_grab)) p.state = state_normal;
    if (const Instance* marker = arrival_marker(world, p.targetDoor)) {
        p.x = marker->x + (p.hallway ? 100 * p.hallwaydirection : p.box ? 32 : 16);
        p.y = marker->y - 14;
    }
    // Cleared only after the offset has used them, or the next arrival would be shifted as well.
    p.hallway = p.box = false;
    // fall_back_from_sky brings the player back to this x.
    p.roomstartx = p.x;
    p.roomstarty = p.y;
}

void shed_death_sparkle(World& world, obj_player& p) {
    // One offset serves both axes, so the sparkles lie on a diagonal through the player.
    const Real offset = world.random.real(-40, 40);
    world.spawn(Kind::obj_machalleffect, p.x + offset, p.y + offset);
    // The timer starts itself again, so the trail goes on until something stops it, as
    // start_afresh does.
    p.timers.start(obj_player::death_trail_timer, 5);
}

}  // namespace

void Player::create(World& world) {
    (is_first() ? set_up_player1 : set_up_player2)(world, *this);
    sprite = spr_idle;
    tauntstoredsprite = spr_player_idle;
    grav = player_gravity;
    grounded = true;
    movespeed = 19;
    backtohubstartx = player_x = x;
    backtohubstarty = player_y = y;
}

void Player::room_start(World& world) {
    if (!in_play(world, *this)) return;
    arrive(world, *this);
    if (world.global.coop && is_first()) scr_changetoppings(world);
    if (!world.leads(*this)) blink_and_protect(*this);
    // This has to follow arrive, since the followers appear at the player's new position.
    for (const Toppin& toppin : toppins) {
        if (is_first() && world.global.*toppin.follows) world.spawn(toppin.kind, x, y);
    }
}

void Player::room_end(World& world) {
    for (const Toppin& toppin : toppins) {
        // The flags stay set, which lets room_start bring the same followers back in the next
        // room.
        if (world.global.*toppin.follows) world.remove_all(toppin.kind);
    }
}

void Player::on_timer(World& world, Timer timer) {
    if (timer == flash_timer) {
        flash = false;
    } else if (timer == blink_timer) {
        // The two blink timers start each other and never stop here. The blinking stops showing
        // because mind_blink_and_flash sets alpha back to 1 in each step without hurted.
        alpha = 0;
        timers.start(unblink_timer, 3);
    } else if (timer == unblink_timer) {
        alpha = 1;
        timers.start(blink_timer, 3);
    } else if (timer == protection_timer) {
        hurted = key_particles = false;
    } else if (timer == recovery_timer && in(state_hurt)) {
        // If something else has ended the hurt first, the timer runs out without effect, and a
        // newer state is not overwritten.
        state = state_normal;
        movespeed = 0;
    } else if (timer == death_trail_timer) {
        shed_death_sparkle(world, *this);
    }
}

void Player::contacts(World& world) {
    if (world.global.coop && touches(world.partner(*this))) {
        meet_partner(world, world.partner(*this));
    }
}

void Player::outside_view(World& world) { catch_up(world, *this); }

void Player::draw(World& world, Canvas& canvas) {
    if (!in_play(world, *this)) return;
    const Stance shown =
        stance(x, y, figure_footing(world, *this), {xscale, yscale, angle, blend, alpha});
    const Sprite figure = in_character(*this, sprite);
    canvas.begin_palette(spr_palette, paletteselect);
    canvas.sprite(figure, frame, shown.x, shown.y, shown.style);
    canvas.end_shader();
    if (!flash) return;
    // Not quite white, so that the figure still shows through among the dust of top speed.
    SpriteStyle flashed = shown.style;
    flashed.alpha *= 0.6;
    canvas.begin_shader({.shader = Shader::shd_hit});
    canvas.sprite(figure, frame, shown.x, shown.y, flashed);
    canvas.end_shader();
}

void add_players(KindTable& kinds) {
    for (const Kind kind : {Kind::obj_player1, Kind::obj_player2}) {
        kinds.add(
            kind, Player{},
            {.parent = Kind::obj_player, .frame_speed = 0.35, .depth = -7, .persistent = true});
    }
}

}  // namespace draskel
