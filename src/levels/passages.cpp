/*
 * Moves the players from room to room: a passage works out a target letter from the markers it
 * overlaps and copies its room and letter into both players, and a single fade then carries them
 * over. Doors wait for up to be pressed, openings in the room's edge take a player on touch, and
 * the pizza box looks for the leader from its own step. The existence of `obj_fadeout` is the
 * shared lock, tested before a passage takes anyone in. In co-op the partner is pulled along by
 * `bring_partner`.
 */
#include "levels/passages.hpp"

#include "art/passages.hpp"
#include "core/signals.hpp"
#include "engine/field_reader.hpp"
#include "sounds.hpp"

namespace draskel {

void Passage::configure(World&, FieldReader& fields) { fields.require("targetRoom", targetRoom); }

// Runs through all the letters without stopping, so with markers A and C both overlapped C wins.
// With none overlapped `targetDoor` keeps its value, which is A at first. A `reach` of 0 needs
// only the one test.
void Passage::find_letter(const World& world, Marker last, Real reach) {
    for (int letter = 0; letter <= static_cast<int>(last); ++letter) {
        const Kind marker = marker_kinds[letter];
        if (world.meets(*this, marker, 0, reach) ||
            (reach != 0 && world.meets(*this, marker, 0, -reach)))
            targetDoor = static_cast<Marker>(letter);
    }
}

// Both are written whether or not co-op is on, so the target holds whichever of them leads.
void Passage::direct_players(World& world) const {
    for (obj_player& p : world.players()) {
        p.targetRoom = targetRoom;
        p.targetDoor = targetDoor;
    }
}

bool fading(const World& world) { return world.exists(Kind::obj_fadeout); }

bool afoot(const obj_player& p) {
    return p.in(state_normal, state_mach1, state_mach2, state_mach3) ||
           (p.in(state_Sjumpprep) && p.stepped_as == state_mach3);
}

// May be called step after step: while `obj_fadeout` exists nothing more is spawned.
void start_fade(World& world) {
    if (!fading(world)) world.spawn(Kind::obj_fadeout, world.leader().x, world.leader().y);
}

void fade_to(World& world, Room room) {
    for (obj_player& p : world.players()) p.targetRoom = room;
    start_fade(world);
}

bool doors_shut(const World& world) { return world.exists(Kind::obj_glonksatellite); }

// Copies the position only; the partner's state is left to the caller.
void bring_partner(World& world, const obj_player& p) {
    if (!world.global.coop) return;
    world.partner(p).x = p.x;
    world.partner(p).y = p.y;
}

namespace {

// A door in the back wall, entered by holding up in front of it.
struct obj_door : Passage {
    static constexpr Kind own_kind = Kind::obj_door;

    bool visited = false;
    Marker last_letter = Marker::E;
    Sprite unvisited_look;

    void room_start(World& world) override {
        unvisited_look = sprite;
        // Arriving at a door makes it look visited for this stay; only `enter` writes it into
        // `saveroom` for later ones.
        visited = world.meets(*this, Kind::obj_player) || world.global.saveroom.has(*this);
        choose_look(world);
    }

    void step(World& world) override {
        find_letter(world, last_letter);
        choose_look(world);
    }

    // Blocked beats visited, and visited beats the door's own look, except that `spr_pepperdoor`
    // doesn't change once visited. Choosing afresh on each step brings the earlier look back when
    // the doors are no longer shut.
    void choose_look(const World& world) {
        sprite = visited && unvisited_look != spr_pepperdoor ? visited_look() : unvisited_look;
        if (doors_shut(world)) sprite = spr_doorblocked;
    }

    void touch(World& world, obj_player& p) override {
        if (opens_for(world, p) && world.leads(p) && !world.meets(*this, Kind::obj_doorblocked)) {
            scr_soundeffect(world, sfx_doorenter);
            enter(world, p);
        }
    }

    // Asks for the exact standing height: a door at y 200 takes a player at 250 and ignores one
    // jumping past it. Unlike `afoot`, it accepts `state_Sjumpprep` from whatever state that began
    // in.
    bool opens_for(const World& world, const obj_player& p) const {
        return p.key_up && p.y == y + door_standing_height &&
               p.in(state_normal, state_mach1, state_mach2, state_mach3, state_Sjumpprep) &&
               !doors_shut(world) && !fading(world);
    }

    // Both players get the target, the way back and `state_door` even outside co-op, but only the
    // one who entered gets `spr_lookdoor`.
    void enter(World& world, obj_player& p) {
        world.camera().chargecamera = 0;
        world.global.saveroom.add(*this);
        p.sprite = p.spr_lookdoor;
        direct_players(world);
        for (obj_player& each : world.players()) {
            each.lastroom = world.room();
            each.lastroom_x = x;
            each.lastroom_y = y;
            each.frame = 0;
            each.state = state_door;
            each.mach2 = 0;
        }
        bring_partner(world, p);
        visited = true;
        start_fade(world);
    }

    virtual Sprite visited_look() const { return spr_doorvisited; }
};

// Entered like any door, but its fade starts the whole game over, so it needs no target.
struct obj_goldendoor : obj_door {
    static constexpr Kind own_kind = Kind::obj_goldendoor;

    void configure(World&, FieldReader&) override {}
    Sprite visited_look() const override { return spr_goldendoorvisited; }
};

// There only during the guest's challenge. It opens in silence, for either player, boards or not.
struct obj_vexochallengedoor : obj_door {
    static constexpr Kind own_kind = Kind::obj_vexochallengedoor;

    void create(World&) override { last_letter = Marker::D; }

    void room_start(World& world) override {
        obj_door::room_start(world);
        if (!world.global.vexochallenge) world.remove(*this);
    }

    void touch(World& world, obj_player& p) override {
        if (!opens_for(world, p)) return;
        enter(world, p);
        for (obj_player& each : world.players()) each.sprite = each.spr_lookdoor;
    }

    Sprite visited_look() const override { return spr_goldendoorvisited; }
};

// A door that is only arrived at.
struct obj_door2 : Instance {
    static constexpr Kind own_kind = Kind::obj_door2;

    void room_start(World& world) override {
        if (world.meets(*this, Kind::obj_player)) sprite = spr_doorvisited;
    }
};

// Boards over a door, which the escape blows away.
struct obj_doorblocked : Instance {
    static constexpr Kind own_kind = Kind::obj_doorblocked;

    // Boards blown away on an earlier visit go quietly: `destroy` finds them already in
    // `baddieroom` and returns before the bang.
    void room_start(World& world) override {
        if (world.global.baddieroom.has(*this)) world.remove(*this);
    }
    void step(World& world) override {
        if (world.global.panic) world.remove(*this);
    }
    void destroy(World& world) override {
        if (!world.global.baddieroom.add(*this)) return;
        world.spawn(Kind::obj_bombexplosion, x, y);
        spawn_many(world, 6, Kind::obj_wooddebris, x, y);
    }
};

// A gap in the room's edge. It takes whoever touches it, and holds them while the fade closes.
struct Opening : Passage {
    void step(World& world) override {
        find_letter(world);
        sprite = doors_shut(world) ? spr_doorblocked : Sprite{};
    }

    // The room stretches the gap; the boards keep their own size.
    void draw(World&, Canvas& canvas) override {
        const Box gap = bbox();
        canvas.sprite(sprite, frame, (gap.left + gap.right) / 2, gap.bottom - sprite.mask().bottom);
    }

    // The position is set first and on each touch, so the player is held there during the fade,
    // and `take` can pass it on to the partner.
    void touch(World& world, obj_player& p) override {
        p.x = x;
        p.y = bbox().bottom - feet;
        if (!fading(world)) take(world, p);
    }

    virtual void take(World& world, obj_player& p) = 0;

    void send_off(World& world, obj_player& p) const {
        direct_players(world);
        p.frame = 0;
        if (p.in(state_machslide)) p.state = state_normal;
        start_fade(world);
    }
};

struct obj_hallway : Opening {
    static constexpr Kind own_kind = Kind::obj_hallway;

    void take(World& world, obj_player& p) override {
        if (!world.leads(p)) return send_to_leader(world, p);
        for (obj_player& each : world.players()) {
            each.hallway = true;
            // The room's stretching is in `image_xscale` too, so only its sign counts: 3 gives 1
            // and -2 gives -1.
            each.hallwaydirection = sign(image_xscale);
        }
        scr_soundeffect(world, sfx_doorenter);
        send_off(world, p);
    }

    // The leader's partner is the follower itself, so `bring_partner` moves the follower to the
    // leader. Outside co-op, or in `state_grabbed`, it is left as it is.
    static void send_to_leader(World& world, obj_player& follower) {
        if (!world.global.coop || follower.in(state_grabbed)) return;
        bring_partner(world, world.leader());
        follower.state = state_normal;
        blink_and_protect(follower);
    }
};

struct obj_pitfall : Opening {
    static constexpr Kind own_kind = Kind::obj_pitfall;

    // Unlike the hallway, this goes off for either player, leader or not, and in co-op takes the
    // partner out of whatever state it was in.
    void take(World& world, obj_player& p) override {
        bring_partner(world, p);
        if (world.global.coop) world.partner(p).state = state_normal;
        send_off(world, p);
    }
};

// An open box in the floor or, upside down, in the ceiling. The door state starts its fade.
struct obj_boxofpizza : Passage {
    static constexpr Kind own_kind = Kind::obj_boxofpizza;

    bool in_floor() const { return image_yscale > 0; }

    // Left empty because entry is decided in `step`, for the leader alone.
    void touch(World&, obj_player&) override {}

    void step(World& world) override {
        // Markers over it and under it count alike: the later letter wins wherever it lies.
        find_letter(world, Marker::E, 1);
        obj_player& p = world.leader();
        // The box is a solid that a player rests against without overlapping, so the leader's
        // bounds are tried one pixel further on: down for the floor, up for the ceiling.
        const int toward = in_floor() ? 1 : -1;
        if (p.bbox_at(p.x, p.y + toward).overlaps(bbox()) && goes_in(p) &&
            !world.meets(p, Kind::obj_destructibles, 0, toward) && !fading(world) &&
            !p.in(state_door, state_comingoutdoor)) {
            enter(world, p);
        }
    }

    // Into the floor: down while crouched or rolling, though vexo need not be low, or no key at
    // all when sliding low or dropping. Into the ceiling: a super jump needs no key, the other
    // states need up.
    bool goes_in(const obj_player& p) const {
        if (in_floor()) {
            const bool low = p.in(state_crouch, state_machroll) || p.character == Character::vexo;
            return (p.key_down && low) ||
                   p.in(state_crouchslide, state_freefall, state_freefallland);
        }
        return p.in(state_Sjump, state_Sjumpland) ||
               (p.key_up && p.in(state_normal, state_jump, state_mach1, state_mach2, state_mach3,
                                 state_Sjumpprep));
    }

    void enter(World& world, obj_player& p) {
        depth = in_floor() ? -10 : -8;
        scr_soundeffect(world, sfx_boxenter);
        world.camera().chargecamera = 0;
        p.mach2 = 0;
        p.x = x;
        direct_players(world);
        bring_partner(world, p);
        // `box` is set on both players at all times, but outside co-op the other one keeps its
        // picture and state.
        for (obj_player& each : world.players()) {
            each.box = true;
            if (&each != &p && !world.global.coop) continue;
            each.play(in_floor() ? each.spr_downpizzabox : each.spr_uppizzabox);
            each.state = state_door;
        }
    }
};

// Shown over a player who could press up here.
struct obj_uparrow : Attachment {
    static constexpr Kind own_kind = Kind::obj_uparrow;

    void step(World& world) override {
        const obj_player& p = player(world);
        x = p.x;
        y = p.y - 50;
        if (!at_something(world, p) || !p.grounded || !p.in(state_normal)) world.remove(*this);
    }

    static bool at_something(const World& world, const obj_player& p) {
        for (const Kind kind : {Kind::obj_vexo, Kind::obj_dresser, Kind::obj_door,
                                Kind::obj_keydoor, Kind::obj_exitgate}) {
            if (world.meets(p, kind)) return true;
        }
        return false;
    }
};

}  // namespace

void add_passages(KindTable& kinds) {
    kinds.add<obj_door>({.sprite = spr_door, .depth = door_depth, .fixed = true});
    kinds.add<obj_goldendoor>(
        {.parent = Kind::obj_door, .sprite = spr_goldendoor, .depth = door_depth, .fixed = true});
    kinds.add<obj_vexochallengedoor>(
        {.parent = Kind::obj_door, .sprite = spr_vexochallengedoor, .depth = 1, .fixed = true});
    kinds.add<obj_door2>({.sprite = spr_door, .depth = door_depth, .fixed = true});
    kinds.add<obj_doorblocked>({.sprite = spr_doorblocked, .depth = 3, .fixed = true});
    kinds.add<obj_hallway>({.mask = Box{0, 0, 32, 32}, .frame_speed = 0.35, .fixed = true});
    // This mask is centred on the origin while the hallway's starts there, so `Opening::touch`
    // puts a player in the middle of a pitfall but at the edge of a hallway.
    kinds.add<obj_pitfall>({.mask = Box{-16, 0, 16, 32}, .frame_speed = 0.35, .fixed = true});
    kinds.add<obj_boxofpizza>(
        {.parent = Kind::obj_solid, .sprite = spr_xmaspizzaboxdown, .depth = 10, .fixed = true});
    kinds.add<obj_uparrow>({.sprite = spr_uparrow, .depth = -8});
}

}  // namespace draskel
