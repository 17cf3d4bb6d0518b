/*
 * Launches debris from a table: each row of debris_kinds becomes one registered kind, and a new
 * piece draws its speeds, frame and angle from its row. After that the step it inherits only calls
 * fly, which asks about no solids, so a piece crosses walls and floors until it leaves the room.
 * The washing machine shares fly but has a launch of its own and goes sooner. Other code makes
 * pieces through spawn_near and scatter_debris.
 */
#include "objects/particles.hpp"

#include "art/effects.hpp"
#include "core/signals.hpp"

namespace draskel {

namespace {

struct Range {
    Real low, high;

    Real draw(Random& random) const { return random.real(low, high); }
};

struct Launch {
    Range hsp, vsp;
    Real grav = 0.4;
    int last_frame = 0;  // it shows any frame up to this one
    Range angle;
    bool backwards = false;  // `hsp` counts against the way player 1 faces
};

constexpr Range askew{1, 270};

constexpr Launch crumb(int last_frame) { return {{-4, 4}, {-4, 0}, 0.4, last_frame, askew}; }
constexpr Launch shed{.hsp = {4, 8}, .vsp = {-10, -5}, .backwards = true};
// The members left out are zero, so these pieces start on frame 0 at angle 0.
constexpr Launch plop{{-3, 3}, {-5, 0}};

struct DebrisKind {
    Kind kind;
    Sprite sprite;
    Launch launch;
    int depth = wake_depth;
    bool remains = false;  // of a foe, and drawn as its corpse is
};

// Equal ends make a draw a fixed speed: the two skateboard halves always part at -4 and 4.
constexpr DebrisKind debris_kinds[] = {
    {Kind::obj_baddiegibs,
     spr_baddiegibs,
     {{-10, 10}, {-10, 10}, 0.4, 12, askew},
     wake_depth,
     true},
    {Kind::obj_wooddebris, spr_wooddebris, {{-4, 4}, {-8, -6}, 0.4, 0, askew}},
    {Kind::obj_slapstar, spr_slapstar, {{-5, 5}, {-10, -2}, 0.5, 4, {0, 360}}},
    {Kind::obj_debris, spr_debris, crumb(3)},
    {Kind::obj_pizzadebris, spr_pizzadebris, crumb(3)},
    {Kind::object189, spr_pizzadebris, crumb(3)},
    {Kind::obj_glassdebris, spr_glassdebris, crumb(1)},
    {Kind::obj_metaldebris, spr_metaldebris, crumb(2)},
    {Kind::obj_knightdebris, spr_knightdebris, shed},
    {Kind::obj_boxxeddebris, spr_boxxeddebris, shed},
    {Kind::obj_vomit, spr_vomit, {{-4, 4}, {-4, 10}, 0.5, 12, askew}},
    {Kind::obj_slimedebris, spr_slimedebris, plop},
    {Kind::obj_lock, spr_lock, plop},
    {Kind::obj_skateboarddebris1, spr_skateboarddebris1, {{-4, -4}, {-5, 0}}},
    {Kind::obj_skateboarddebris2, spr_skateboarddebris2, {{4, 4}, {-5, 0}}, 0},
    {Kind::obj_tntblockdebris, spr_tntblockdebris, {{-2, 2}, {-2, 2}, 0.5, 3}},
};

struct Debris : obj_parentparticle {
    const DebrisKind* rules;

    explicit Debris(const DebrisKind& rules) : rules(&rules) {}

    void draw(World&, Canvas& canvas) override {
        if (rules->remains) return draw_remains(canvas, *this);
        canvas.instance(*this);
    }

    void create(World& world) override {
        const Launch* launch = &rules->launch;
        hsp = launch->hsp.draw(world.random);
        vsp = launch->vsp.draw(world.random);
        grav = launch->grav;
        frame = world.random.whole(0, launch->last_frame);
        angle = launch->angle.draw(world.random);
        if (launch->backwards) {
            image_xscale = world.player1().xscale;
            // With player 1 at xscale 1, a draw of 6 becomes -6, so the piece flies off behind the
            // player.
            hsp *= -image_xscale;
        }
    }
};

// Dropped by a player who jumps off it.
struct obj_washingmachine : Body {
    static constexpr Kind own_kind = Kind::obj_washingmachine;

    void create(World& world) override {
        vsp = 5;
        grav = 0.4;
        image_xscale = world.player1().xscale;
    }
    void step(World&) override { fly(*this); }
    void outside_view(World& world) override { world.remove(*this); }
};

}  // namespace

void fly(Body& body, Real top_fall_speed) {
    // The limit is tested before grav is added, so the speed can settle a little above it: 11.8
    // plus 0.4 gives 12.2, and there it stays.
    if (body.vsp < top_fall_speed) body.vsp += body.grav;
    body.x += body.hsp;
    // vsp keeps its fraction and only the move is rounded, always downwards: 0.4 moves nothing,
    // while -0.4 moves a whole pixel up.
    body.y += floor(body.vsp);
}

void obj_parentparticle::step(World&) {
    frame_speed = 0;
    fly(*this);
}

Instance& spawn_near(World& world, Kind kind, const Instance& centre, Real spread) {
    // Inside the call, C++ would leave open which draw comes first, and the same random sequence
    // could give another place.
    const Real across = world.random.real(-spread, spread);
    const Real down = world.random.real(-spread, spread);
    return world.spawn(kind, centre.x + across, centre.y + down);
}

void scatter_debris(World& world, Kind kind, int count, Real x, Real y, Sprite sprite) {
    for (int made = 0; made < count; ++made) {
        Instance& piece = world.spawn(kind, x, y);
        if (sprite) piece.sprite = sprite;
    }
}

void add_particles(KindTable& kinds) {
    // By reference, because Debris keeps the address of its row; a copy made for the loop would
    // leave that pointer dangling.
    for (const DebrisKind& row : debris_kinds) {
        kinds.add(row.kind, Debris(row),
                  {.parent = Kind::obj_parentparticle,
                   .sprite = row.sprite,
                   .frame_speed = 0,
                   .depth = row.depth});
    }
    kinds.add<obj_washingmachine>({.sprite = spr_washingmachine, .frame_speed = 0});
}

}  // namespace draskel
