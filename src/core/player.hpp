// What everything else may read and write of a player. Its behaviour lives in player/ and moves/.
#pragma once

#include "core/body.hpp"
#include "core/keys.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/audio.hpp"

namespace draskel {

enum class Character : char { draskel = 'P', glonk = 'N', vexo = 'S' };

// The letter of an arrival marker. With `none` an arriving player stays where it is.
enum class Marker : std::uint8_t { A, B, C, D, E, none };

inline constexpr Kind marker_kinds[] = {Kind::obj_doorA, Kind::obj_doorB, Kind::obj_doorC,
                                        Kind::obj_doorD, Kind::obj_doorE};

// A character's sprites by role, so that no rule needs to know who is playing.
struct SpriteSlots {
#define SLOT(name, ...) Sprite name;
#include "core/slots.def"
#undef SLOT
};

struct obj_player : Creature, Keys, SpriteSlots {
    static constexpr Timer flash_timer{0};
    static constexpr Timer blink_timer{5};  // hides the player; the next one shows it again
    static constexpr Timer unblink_timer{6};
    static constexpr Timer protection_timer{7};
    static constexpr Timer recovery_timer{8};  // ends state_hurt
    static constexpr Timer death_trail_timer{10};

    bool is_first() const { return kind == Kind::obj_player1; }
    int number() const { return is_first() ? 1 : 2; }
    bool is_draskel() const { return character == Character::draskel; }

    // Motion. The player faces and moves by `xscale`; `image_xscale` only mirrors its mask.
    int xscale = 1;
    Real yscale = 1;
    int dir = 1;    // the facing of the step before
    int steer = 0;  // the direction held, as of the last step in which its state listened
    bool grinding = false;
    bool momemtum = false;  // keeps its air speed after a dash jump
    Real mach2;             // how far the run has built up: 35 out of a slide, 100 at top speed
    Real wallspeed;
    bool jumpstop = false;            // this jump has been cut short already
    State stepped_as = state_normal;  // the state whose routine ran in this step

    // Looks.
    Character character = Character::draskel;
    Sprite spr_palette;
    int paletteselect = 1;

    // Where its animations stand.
    bool jumpAnim = true;
    bool landAnim = false;
    bool machslideAnim = false;
    bool crouchAnim = true;
    bool stompAnim = false;
    bool machpunchAnim = false;
    bool punch = false;  // which of the two running punches comes next
    int windingAnim = 0;
    int fallinganimation = 0;
    int idle = 0;
    Real idleanim;
    bool facehurt = false;
    bool steppy = false;  // this footstep has raised its dust
    int a = 0;            // steps of the super jump

    // Worked out afresh from the state in every step.
    bool attacking = false;
    bool instakillmove = false;
    bool grabbing = false;
    bool cutscene = false;

    // Damage and protection.
    bool hurted = false;
    bool key_particles = false;
    bool shotgunAnim = false;  // carries a weapon
    bool backupweapon = false;
    int anger = 0;
    bool angry = false;

    int input_buffer_jump = 8;  // steps since jump was pressed in the air, up to 8
    int ladderbuffer = 0;

    // Holding, transformations and moves.
    Id baddiegrabbedID = Id::none;
    bool suplexmove = false;  // this jump has had its grab dash
    int swingdingbuffer = 0;
    int lastmove = 0;
    int freefallsmash = 0;
    bool barrel = false;
    Real bombdrastimer = 100;
    State tauntstoredstate = state_normal;
    Real tauntstoredmovespeed = 6;
    Sprite tauntstoredsprite;
    int taunttimer = 20;
    int costumercutscenetimer = 0;

    // Travel between rooms.
    Room targetRoom{};
    Marker targetDoor = Marker::A;
    bool hallway = false;
    int hallwaydirection = 0;
    bool box = false;  // came through a pizza box
    Real roomstartx, roomstarty;
    Room lastroom{};
    Real lastroom_x, lastroom_y;
    Room backtohubroom{};
    Real backtohubstartx, backtohubstarty;
    Real player_x, player_y;
    Room treasure_room{};
    Real treasure_x, treasure_y;

    // With a partner.
    bool spotlight = true;  // player 1's says whether it leads
    bool fightball = false;

    // After-images, and the one live effect of each sort.
    bool macheffect = false;
    int toomuchalarm1 = 0;
    Id chargeeffectid{}, dashcloudid{}, crazyruneffectid{};
    Id superslameffectid{}, speedlineseffectid{}, angryeffectid{};

    // The movement sounds that are playing.
    Voice mach1snd{}, mach2snd{}, mach3snd{}, mach4snd{};
    Voice knightslide{}, bombdras1snd{}, tumble1snd{}, tumble2snd{}, tumble3snd{};
    Voice superjumpholdsnd{}, superjumpprepsnd{}, suplexdashsnd{};
};

// An effect, hitbox or prompt that belongs to a player.
struct Attachment : Instance {
    Id playerid = Id::none;

    // Player 1 unless its maker has named another.
    obj_player& player(World& world) const;
};

}  // namespace draskel
