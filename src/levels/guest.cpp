// Vexo, the guest: his small talk, the shade of him that haunts his challenge, and his own goal.
#include "art/guest.hpp"

#include <algorithm>

#include "art/effects.hpp"
#include "core/background_layers.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "enemies/hitboxes.hpp"
#include "levels/level_end.hpp"
#include "objects/particles.hpp"
#include "player/run_reset.hpp"

namespace draskel {

namespace {

constexpr std::string_view welcome[] = {"",
                                        "BOO!",
                                        "HAHA DONT WORRY IM NOT DEAD YET",
                                        "HERE IS AN HARDER VERSION OF DUDIVADERE",
                                        "THIS VERSION INCLUDES DECORATIONS",
                                        "ALL MADE BY THE BALDOVIA DISCORD",
                                        "I HOPE YOU ENJOY THIS SHORT LEVEL",
                                        "AND HAPPY HALLOWEEN!",
                                        " "};
constexpr std::string_view praise[] = {"", "CONGRATS!", "THIS DEMO DOESNT HAVE MUCH MORE",
                                       "BUT YOU CAN TRY GETTING AN S RANK!", " "};
constexpr std::string_view farewell[] = {"", "ALL DONE!", "SEE YOU NEXT DEMO!", " "};

// The rank saved for the chateau picks the speech: no rank yet gets the welcome, an S the
// farewell, and any other rank the praise.
std::span<const std::string_view> lines_for(Rank chateau) {
    if (chateau == Rank::none) return welcome;
    if (chateau == Rank::s) return farewell;
    return praise;
}

void face(Instance& who, const obj_player& p) {
    // At equal x the sign would be 0, and a scale of 0 would squash the sprite to nothing, so the
    // old facing is kept.
    if (who.x != p.x) who.image_xscale = sign(p.x - who.x);
}

struct obj_vexo final : Instance {
    static constexpr Kind own_kind = Kind::obj_vexo;

    std::size_t dialogue = 0;

    void step(World& world) override {
        if (world.player1().character == Character::vexo) return world.remove(*this);
        face(*this, world.player1());
        // Back to idle at each step; talk, which runs afterwards, puts the talking sprite on again
        // if there is something to say.
        sprite = spr_vexo_idle;
        if (world.meets(*this, Kind::obj_player)) {
            talk(world);
        } else {
            // Walking away starts the speech over.
            dialogue = 0;
        }
    }

    void talk(World& world) {
        // Each press moves on one line, and two players pressing in the same step skip one.
        for (const obj_player& p : world.players()) dialogue += p.key_up2;
        const auto lines = lines_for(world.global.record(Level::chateau).rank);
        // dialogue itself may run past the end, so the index is held to the last entry. welcome
        // has 9 entries, so a dialogue of 12 shows entry 8.
        const std::string_view line = lines[std::min(dialogue, lines.size() - 1)];
        // Asked for again at each step of contact, so a length of 2 is enough to keep it up and
        // lets it go soon after the player leaves.
        show_message(world, line, 2);
        // The closing line is a single space, which counts as silence and leaves him idle.
        if (line.size() > 1) sprite = spr_vexo_talk;
    }
};

bool strikes(const obj_player& p) { return p.instakillmove || p.in(state_handstandjump); }

// The challenge has a sky of its own, and what stands against it loses its daylight.
void bring_night(World& world) {
    for (const BackgroundLayer& background : background_layers) {
        Layer* layer = world.layer(background.name);
        // Not every room has all of these layers.
        if (!layer) continue;
        for (Picture& picture : layer->pictures) picture.blend = Colour::hex(0x8c70b4);
    }
    if (Layer* sky = world.layer("Backgrounds_1")) {
        // Comes after the tinting, so the new sky keeps its own colours even if its layer was
        // tinted above.
        sky->pictures = {{.sprite = bg_vexochallenge, .pinned = true}};
    }
}

// Drifts after player 1 through walls and from room to room. A blow only sends it back up.
struct obj_vexoexe final : Instance, Wielder {
    static constexpr Kind own_kind = Kind::obj_vexoexe;
    static constexpr int maxspeed = 1;
    static constexpr int just_out_of_sight = -10, far_out_of_sight = -100;

    // The same test that step uses for arming, so a blow from player 1 both drops the hitbox and
    // stops a new one from being made.
    bool keeps_hitbox(const World& world) const override { return !strikes(world.player1()); }

    void room_start(World& world) override {
        // Its room places it at every entry, challenge or not.
        if (!world.global.vexochallenge || world.first(own_kind) != this)
            return world.remove(*this);
        retreat(world, just_out_of_sight);
        hitboxcreate = false;
        bring_night(world);
    }

    void step(World& world) override {
        const obj_player& p = world.player1();
        // Each axis closes in by at most 1 a step with no test for walls, which is what lets it
        // drift through them.
        x = approach(x, p.x, maxspeed);
        y = approach(y, p.y, maxspeed);
        face(*this, p);
        if (!world.global.vexochallenge) return world.remove(*this);

        if (!strikes(p)) {
            if (Instance* hitbox = arm(world, *this)) hitbox->mask = mask;
        } else if (touches(p)) {
            // Sent to -100 it needs 300 steps to come down to a player at y 200; from the -10 that
            // a thrown enemy earns, only 210.
            burst(world, far_out_of_sight);
        }
        if (world.room() == Room::ruin_11 || world.room() == Room::ruin_3) {
            // Put back at every step, after its move, so in these two rooms it never gets down to
            // the player.
            retreat(world, far_out_of_sight);
        }
    }

    void contacts(World& world) override {
        if (struck_by_thrown_enemy(world, *this)) burst(world, just_out_of_sight);
    }

    void burst(World& world, int retreat_to) {
        for (int puff = 0; puff < 6; ++puff) {
            spawn_near(world, Kind::obj_balloonpop, *this, 100).sprite = spr_shotgunimpact;
        }
        // Has to follow the puffs, which are spawned around the place where it was hit.
        retreat(world, retreat_to);
    }

    void retreat(const World& world, int height) {
        x = world.room_width() / 2;
        y = height;
    }
};

// A street lamp. Lighting it ends the run for anyone but Draskel.
struct obj_vexolevelend final : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_vexolevelend;
    static constexpr Timer leave_timer{0};

    void create(World& world) override {
        if (world.player1().is_draskel()) world.remove(*this);
    }

    void touch(World& world, obj_player&) override {
        if (frame != 0) return;
        frame_speed = 0.35;
        // Clears the run's flags directly instead of through end_level, so lighting the lamp leads
        // to no grade and no rank screen.
        world.global.panic = world.global.vexochallenge = false;
        world.remove_all(Kind::obj_vexoexe);
        stop_race_music(world);
    }

    void step(World& world) override {
        if (!on_last_frame() || frame_speed == 0) return;
        // Holds the lamp on its last frame and makes the test above fail from now on. Without it
        // the leave timer would be started afresh at each step.
        frame_speed = 0;
        timers.start(leave_timer, 200);
        for (obj_player& p : Team(world)) {
            p.state = state_door;
            p.play(spr_vexo_victory);
        }
    }

    void on_timer(World& world, Timer) override {
        scr_playerreset(world);
        // Done after the reset, so that no door marker is left for the hub.
        for (obj_player& p : world.players()) p.targetDoor = Marker::none;
        world.go_to(Room::hub_room1);
    }
};

}  // namespace

void add_guest(KindTable& kinds) {
    kinds.add<obj_vexo>({.sprite = spr_vexo_idle, .depth = 1});
    kinds.add<obj_vexoexe>(
        {.sprite = spr_vexoexe, .frame_speed = 0, .depth = -5, .persistent = true});
    kinds.add<obj_vexolevelend>({.sprite = spr_vexolevelend, .frame_speed = 0, .depth = 2});
}

}  // namespace draskel
