// The signs that show saved progress, the dresser, and the cube that swaps Draskel for Glonk.
#include "art/cast.hpp"
#include "art/hub.hpp"
#include "core/signals.hpp"
#include "engine/field_reader.hpp"
#include "levels/records.hpp"
#include "player/characters.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// obj_ranksign refreshes the record of each level listed here, so a level that is left out keeps
// whatever rank its record already holds.
constexpr Level ranked_levels[] = {Level::entrance,     Level::medieval, Level::chateau,
                                   Level::ruin,         Level::dungeon,  Level::strongcold,
                                   Level::vexochallenge};

// A rosette with a level's best rank, hidden until there is one.
struct RankSign : Instance {
    Level levelsign = Level::none;

    // Any sign being created wipes the rank of the last run; the saved ranks are kept apart, in
    // the records.
    void create(World& world) override { world.global.rank = Rank::none; }
    void configure(World&, FieldReader& fields) override {
        read_level(fields, "levelsign", levelsign);
    }
    // Also before the room is first drawn, and before anything that goes by the ranks has stepped.
    void room_start(World& world) override { step(world); }

    void show(Rank rank) {
        visible = rank != Rank::none;
        // The enum's value is the frame number, so the sprite's frames must be in the order of
        // Rank.
        if (visible) frame = static_cast<int>(rank);
    }
};

struct obj_ranksign : RankSign {
    static constexpr Kind own_kind = Kind::obj_ranksign;

    void step(World& world) override {
        for (const Level level : ranked_levels) {
            // Each sign reloads all the listed levels, not just its own. The cube below and Vexo's
            // choice of speech go by these records, so a room with either relies on them having
            // been filled.
            world.global.record(level).rank = saved_rank(world.save(), "Ranks", level);
            if (level == levelsign) show(world.global.record(level).rank);
        }
    }
};

struct obj_Hranksign : RankSign {
    static constexpr Kind own_kind = Kind::obj_Hranksign;

    void step(World& world) override {
        // Stored whichever level the sign is set to, but only a sign for strongcold shows it.
        world.global.strongcoldtime = saved_rank(world.save(), "Time", Level::strongcold);
        if (levelsign == Level::strongcold) show(world.global.strongcoldtime);
    }
};

struct obj_donesign : Instance {
    static constexpr Kind own_kind = Kind::obj_donesign;

    std::string door = "b1";

    void configure(World&, FieldReader& fields) override { fields.read("door", door); }

    void step(World& world) override {
        Globals& global = world.global;
        global.treasure1 = world.save().number("Treasure", "t1", 0) == 1;
        global.treasure2 = world.save().number("Treasure", "t2", 0) == 1;
        // Any door name other than "b1" stands for the second treasure, a misspelt one included.
        visible = door == "b1" ? global.treasure1 : global.treasure2;
    }
};

struct obj_dresser : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_dresser;
    static constexpr int outfits = 6;

    void touch(World&, obj_player& p) override {
        if (!p.is_first() || !p.key_up2) return;
        // Runs from 1 to 6 and round again: 5 gives 6, and 6 gives 1.
        p.paletteselect = p.paletteselect < outfits ? p.paletteselect + 1 : 1;
    }
};

// The reward for finishing the cold level.
struct obj_characterchangecube : Instance {
    static constexpr Kind own_kind = Kind::obj_characterchangecube;

    void step(World& world) override {
        obj_player& p = world.player1();
        // Offered only while there is something to win: it goes if player 1 is Glonk already, or
        // if strongcold has no rank yet.
        if (p.character == Character::glonk ||
            world.global.record(Level::strongcold).rank == Rank::none) {
            return world.remove(*this);
        }
        if (!world.meets(*this, Kind::obj_player)) return;
        // Either player can set off the cube, but the change is made to player 1. A character
        // other than Draskel keeps his shape, though the cube is used up all the same.
        if (p.character == Character::draskel) turn_into_glonk(world, p);
        world.spawn(Kind::obj_bombexplosion, x, y);
        Instance& corpse = world.spawn(Kind::obj_sausageman_dead, x, y);
        corpse.sprite = spr_draskeldead;
        corpse.depth = -30;
        world.remove(*this);
    }

    void turn_into_glonk(World& world, obj_player& p) const {
        p.x = x;
        p.character = Character::glonk;
        p.vsp = 1;
        // Needs the new character in place, and spr_fall and spr_taunt are read only after it, so
        // that both come from Glonk's set.
        scr_characterspr(p);
        p.taunttimer = 20;
        p.tauntstoredmovespeed = 0;
        p.tauntstoredsprite = p.spr_fall;
        // Together with the stored sprite and speed this is what the taunt has to go back to: a
        // fall from a standstill, not whatever the player was doing on touching the cube.
        p.tauntstoredstate = state_jump;
        scr_soundeffect(world, sfx_taunt);
        p.state = state_backbreaker;
        p.sprite = p.spr_taunt;
        // The bound is two below the frame count, so the last frame is never picked: with 10
        // frames it is 8, and the last index is 9. The sprite needs at least two frames to keep
        // the bound from going negative.
        p.frame = world.random.whole(0, p.sprite.frames() - 2);
        world.spawn(Kind::obj_taunteffect, p.x, p.y);
    }
};

}  // namespace

void add_hub_furniture(KindTable& kinds) {
    kinds.add<obj_ranksign>({.sprite = spr_ranksign, .frame_speed = 0, .depth = -1});
    kinds.add<obj_Hranksign>({.sprite = spr_Hranksign, .frame_speed = 0, .depth = -1});
    // Starts hidden, so it can't flash up before its first step has read the save.
    kinds.add<obj_donesign>({.sprite = spr_donesign, .depth = 1, .visible = false});
    kinds.add<obj_dresser>({.sprite = spr_dresser, .depth = 50, .fixed = true});
    kinds.add<obj_characterchangecube>({.sprite = spr_characterchangecube, .frame_speed = 0});
}

}  // namespace draskel
