// What all blocks share. To break one is to remove it, and it then stays broken for the run.
#pragma once

#include "core/world.hpp"

namespace draskel {

struct Block : Instance {
    // When it is part of its room.
    enum class Season { always, escape, prizes };

    struct Build {
        Season season = Season::always;
        bool secret = false;  // it hides in a wall, whose tiles go with it
        Kind fragment = Kind::obj_debris;
        int fragments = 4;
        Sprite fragment_sprite;  // none for the fragment's own
    };

    Build build;

    explicit Block(const Build& build) : build(build) {}

    // The sounds, drops and blasts of breaking, once the fragments are away.
    virtual void shatter(World&) {}
    virtual void throw_fragments(World& world);

    void room_start(World& world) override;
    void destroy(World& world) override;

    bool big() const { return mask.width() > cell_size; }

private:
    bool in_season(const Globals& global) const;
    void open_wall(World& world) const;
};

// The traits of a piece of ground that never moves.
inline KindTraits fixed_solid(Sprite sprite, Kind parent = Kind::obj_solid, int depth = 0) {
    return {.parent = parent, .sprite = sprite, .depth = depth, .fixed = true};
}

// Rubs out what the tile layer of depth 1 has painted over a block.
void clear_tiles(World& world, const Instance& block);

// Breaks a block that something of one of these kinds touches.
void break_on(World& world, Instance& block, std::initializer_list<Kind> breakers);
// Likewise for a shot that is used up by it.
void break_on_shot(World& world, Instance& block, Kind shot);
// The contacts that break any of `obj_destructibles`.
void break_on_weapons(World& world, Instance& destructible);

}  // namespace draskel
