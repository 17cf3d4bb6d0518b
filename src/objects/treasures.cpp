// A level's big finds: the boxes that hold its toppins, and its treasure.
#include "art/treasures.hpp"
#include "art/toppins.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/toppins.hpp"
#include "engine/field_reader.hpp"
#include "levels/escape.hpp"
#include "objects/collectibles.hpp"
#include "objects/followers.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr int find_points = 1000;

// The two finds below share these checks: when guest_plays() holds, a find removes itself as soon
// as it is created, and the other check waits until the room starts.
struct Find : Instance {
    void create(World& world) override {
        if (guest_plays(world)) world.remove(*this);
    }
    void room_start(World& world) override { withdraw_unless_offered(world, *this); }
};

constexpr RoomClock bomb_clocks[] = {
    {Room::floor1_room11, 2, 30},     {Room::floor2_roomportal, 2, 40},
    {Room::floor3_roomportal, 2, 30}, {Room::floor4_roomportal, 2, 0},
    {Room::floor5_roomportal, 2, 0},
};

struct obj_pizzaboxunopen : Find {
    static constexpr Kind own_kind = Kind::obj_pizzaboxunopen;

    Kind content = Kind::obj_pizzakinshroom;

    void configure(World&, FieldReader& fields) override { fields.read("content", content); }
    void destroy(World& world) override { world.global.saveroom.add(*this); }

    void step(World& world) override {
        // The sprite shown is the box's state. open() plays another one, so a second player
        // touching the box in the same step doesn't open it again.
        for (const obj_player& p : Team(world)) {
            if (shows(spr_pizzaboxunopen) && touches(p)) open(world, p);
        }
        // The opened box stays until its animation reaches frame 16, and can't be opened in the
        // meantime.
        if (shows(spr_pizzaboxopen) && whole_frame() == 16) world.remove(*this);
    }

    void open(World& world, const obj_player& p) {
        sound_unless_playing(world, sfx_collecttoppin);
        play(spr_pizzaboxopen);
        // Now, or a quick exit would leave it there to be opened again.
        world.global.saveroom.add(*this);
        // A bomb leaves before the search below, so it pays no points.
        if (content == Kind::obj_glonkbomb) return release_bomb(world);
        // The index found matters as well as the match, since release_toppin() takes it. A content
        // that matches no toppin pays and releases nothing, though the box still opens.
        for (int place = 0; place < toppin_count; ++place) {
            if (toppins[place].kind != content) continue;
            pay(world, p, find_points, x, y);
            release_toppin(world, place, x, y - 25);
            world.spawn(Kind::obj_taunteffect, x, y);
        }
    }

    // The bomb appears 25 above the box's own position: from a box at y 300 it comes out at 275,
    // while obj_itspizzatime starts far below, at 900.
    void release_bomb(World& world) const {
        world.spawn(Kind::obj_glonkbomb, x, y - 25);
        world.spawn(Kind::obj_taunteffect, x, y);
        world.spawn(Kind::obj_itspizzatime, x, y + 600);
        start_escape(world, bomb_clocks);
    }
};

// `player` tells the two phases apart: 0 while the treasure waits to be taken, then its taker's
// number while it is held up.
struct obj_treasure : Find {
    static constexpr Kind own_kind = Kind::obj_treasure;
    static constexpr Timer pose_timer{0};

    Sprite spridle = spr_treasure;
    Sprite sprgot = spr_treasuregot;
    int player = 0;  // the number of its taker

    void configure(World&, FieldReader& fields) override {
        fields.read("spridle", spridle);
        fields.read("sprgot", sprgot);
        // Has to follow the reads, so that a sprite set in the level's fields shows from the
        // start.
        sprite = spridle;
    }

    void step(World& world) override {
        // A taker who leaves the pose before the timer runs out loses the points: the treasure
        // goes without reaching on_timer().
        if (player != 0 && !world.player(player).in(state_gottreasure)) return world.remove(*this);
        for (obj_player& p : Team(world)) {
            // Tested for each player, as lift() may have set `player` earlier in this same loop:
            // only one of the team can take it.
            if (player != 0 || !touches(p)) continue;
            p.treasure_x = p.x;
            p.treasure_y = p.y;
            p.treasure_room = world.room();
            // A touch in the air notes the place but takes nothing. The player must still be
            // touching the treasure once grounded.
            if (p.grounded) lift(world, p);
        }
    }

    void lift(World& world, obj_player& p) {
        world.global.saveroom.add(*this);
        world.global.treasure = true;
        p.hsp = p.vsp = 0;
        p.state = state_gottreasure;
        scr_soundeffect(world, sfx_secretfound);
        show_message(world, "YOU GOT A BALDOVIA SECRET TREASURE!!!", 200);
        timers.start(pose_timer, 150);
        sprite = sprgot;
        x = p.x;
        y = p.y - 35;
        // From here on step() watches the taker instead of looking for one.
        player = p.number();
    }

    void on_timer(World& world, Timer) override {
        // The whole team is set back to normal, not just the taker, but the points go to the taker
        // alone. The timer is started only in lift(), so `player` is set by now.
        for (obj_player& p : Team(world)) p.state = state_normal;
        pay(world, world.player(player), find_points, x, y);
        world.remove(*this);
    }
};

struct obj_treasureshadow : Instance {
    static constexpr Kind own_kind = Kind::obj_treasureshadow;

    void step(World& world) override {
        const obj_player& p = world.player1();
        x = p.x;
        y = p.y;
        image_xscale = p.xscale;
        visible = p.grounded;
    }
};

}  // namespace

void add_treasures(KindTable& kinds) {
    kinds.add<obj_pizzaboxunopen>({.sprite = spr_pizzaboxunopen});
    // This sprite is replaced in configure().
    kinds.add<obj_treasure>({.sprite = spr_treasure, .depth = -1});
    kinds.add<obj_treasureshadow>({.sprite = spr_treasureshadow, .depth = -2});
}

}  // namespace draskel
