// The blocks that any hard move breaks.
#include "objects/blocks.hpp"

#include "art/blocks.hpp"
#include "art/effects.hpp"
#include "core/signals.hpp"
#include "objects/collectibles.hpp"
#include "objects/particles.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

using enum Block::Season;

// Calls `visit` from the block's top left corner, row by row, and expects its mask to start at the
// origin. A block 64 pixels square is visited at offsets 0 and 32 each way, or 0 and 33 with a
// stride of 33; a block of one cell is visited once with either.
template <class Visit>
void for_each_cell(const Instance& block, Visit visit, int stride = cell_size) {
    for (int down = 0; down < block.mask.height(); down += stride) {
        for (int across = 0; across < block.mask.width(); across += stride) {
            visit(block.x + across, block.y + down);
        }
    }
}

// `contacts` only removes the block. The rest follows from the removal, through `Block::destroy`,
// which calls `throw_fragments` and then `shatter`.
struct Destructible : Block {
    using Block::Block;

    bool of_sand() const { return kind == Kind::obj_desertdestroyable; }
    // A flying corpse is enough to break it.
    virtual bool flimsy() const { return build.secret || of_sand(); }

    void contacts(World& world) override {
        break_on_weapons(world, *this);
        if (flimsy()) break_on(world, *this, {Kind::obj_baddiedead});
    }

    void shatter(World& world) override {
        // A secret block has its tiles taken away by `open_wall` instead, which `destroy` calls
        // before this.
        if (!build.secret) clear_tiles(world, *this);
        // Stopping both sounds first keeps a row of blocks broken together from piling them up;
        // sand lets them overlap.
        if (!of_sand()) {
            world.audio.stop(sfx_breakblock1);
            world.audio.stop(sfx_breakblock2);
        }
        scr_soundeffect(world, {sfx_breakblock1, sfx_breakblock2});
    }
};

// Holds a small collectible or, if it is big, two slices.
struct ToppingBlock : Destructible {
    using Destructible::Destructible;

    bool flimsy() const override { return true; }

    void create(World& world) override {
        if (build.season != escape || world.leader().character != Character::glonk) return;
        sprite = big() ? spr_halloweenbigblockescape : spr_halloweensmallblockescape;
    }

    // Draskel's baskets, which a change of leader puts in place of the parcels, splinter.
    void throw_fragments(World& world) override {
        // Goes by the picture shown at the moment of breaking, as it can change after `create`. It
        // has to come before the base call, which reads `fragment_sprite`.
        if (shows(spr_destroyable2)) build.fragment_sprite = spr_debris;
        if (shows(spr_bigbreakable)) build.fragment_sprite = spr_bigpizzadebris;
        Destructible::throw_fragments(world);
    }

    void shatter(World& world) override {
        if (big()) {
            drop_slices(world);
        } else {
            world.spawn(Kind::obj_collect, x, y);
        }
        Destructible::shatter(world);
    }

    void drop_slices(World& world) const {
        const bool glonk_leads = world.leader().character == Character::glonk;
        const Sprite escape_slice = glonk_leads ? spr_halloweenspinningpizza : spr_pizzaslice;
        // Both start from the middle of a block two cells wide, and the opposite speeds send them
        // apart.
        for (const int speed : {2, -2}) {
            Body& slice = world.spawn<Body>(Kind::obj_pizzaslice, x + 32, y + 32);
            slice.hsp = speed;
            slice.sprite = build.season == escape ? escape_slice : spr_xmasspinningslice;
        }
    }
};

struct BlockKind {
    Kind kind;
    Sprite sprite;
    Block::Build build;
};

constexpr Kind rubble = Kind::obj_debris;
constexpr Kind crumbs = Kind::obj_pizzadebris;

// clang-format off
constexpr BlockKind plain_blocks[] = {
    {Kind::obj_destroyable,        spr_destroyable,        {always, false, rubble, 4}},
    {Kind::obj_desertdestroyable,  spr_desertdestroyable,  {always, false, rubble, 4}},
    {Kind::obj_destroyableescape,  spr_destroyableescape,  {escape, false, rubble, 4, spr_debrisescape}},
    {Kind::obj_secretblock,        spr_secretblock,        {always, true,  rubble, 4}},
    {Kind::obj_destroyable3,       spr_destroyable3,       {always, false, rubble, 7, spr_bigdebris}},
    {Kind::obj_destroyable3escape, spr_destroyable3escape, {escape, false, rubble, 7, spr_bigdebrisescape}},
    {Kind::obj_secretbigblock,     spr_secretbigblock,     {always, true,  rubble, 7, spr_bigdebris}},
};

constexpr BlockKind topping_blocks[] = {
    {Kind::obj_destroyable2,           spr_xmasblock,          {prizes, false, crumbs, 6, spr_halloweendebris}},
    {Kind::obj_destroyable2escape,     spr_destroyable21,      {escape, false, crumbs, 6, spr_debrisescape}},
    {Kind::obj_destroyable2_big,       spr_xmasbigblock,       {prizes, false, rubble, 6, spr_halloweenbigdebris}},
    {Kind::obj_destroyable2_bigescape, spr_bigbreakableescape, {escape, false, rubble, 6, spr_bigdebrisescape}},
};
// clang-format on

KindTraits traits_of(const BlockKind& row) {
    // Size comes from the sprite's mask alone, so a new row counts as big, with the parent to
    // match, when its sprite is wider than one cell.
    const bool big = row.sprite.mask().width() > cell_size;
    return fixed_solid(row.sprite, big ? Kind::obj_bigdestructibles : Kind::obj_destructibles,
                       row.build.secret ? 0 : 1);
}

}  // namespace

void Block::room_start(World& world) {
    const bool broken = world.global.saveroom.has(*this);
    // The room starts with its wall tiles in place, so a secret opened earlier has to have them
    // erased again before the block goes.
    if (broken) open_wall(world);
    if (broken || !in_season(world.global)) world.remove(*this);
}

void Block::destroy(World& world) {
    // Removal at room start comes through here too, and this line keeps it silent. A block out of
    // season returns before `add`, so it isn't recorded as broken and can still appear in its
    // season. One already recorded makes `add` fail, so it throws no second lot of fragments.
    if (!in_season(world.global) || !world.global.saveroom.add(*this)) return;
    throw_fragments(world);
    open_wall(world);
    shatter(world);
}

void Block::throw_fragments(World& world) {
    // Fragments start at mid-width: a big block 64 pixels wide at x 320 throws them from 352, and
    // from 32 pixels down. A small one throws them from its top edge.
    scatter_debris(world, build.fragment, build.fragments, x + mask.width() / 2, big() ? y + 32 : y,
                   build.fragment_sprite);
}

bool Block::in_season(const Globals& global) const {
    // Escape blocks depend on `panic` alone; `prizes_offered` is asked only for the `prizes`
    // season.
    if (build.season == escape) return global.panic;
    return build.season == always || prizes_offered(global);
}

void Block::open_wall(World& world) const {
    if (!build.secret) return;
    // A big one reaches 33 pixels on, so that it also opens the next cells when it is a pixel off
    // the grid.
    const auto erase = [&](Real at_x, Real at_y) { world.erase_tile("Tiles_1", at_x, at_y); };
    for_each_cell(*this, erase, cell_size + 1);
}

void clear_tiles(World& world, const Instance& block) {
    for (Layer& layer : world.layers()) {
        // Every layer at this depth is cleared, not just the first one found.
        if (layer.depth != 1) continue;
        for_each_cell(block, [&](Real x, Real y) { layer.erase_tile(x, y); });
    }
}

void break_on(World& world, Instance& block, std::initializer_list<Kind> breakers) {
    const Box box = block.bbox();
    for (const Kind breaker : breakers) {
        // Returns at the first breaker found, so the block is removed once however many touch it.
        // The breaker stays, and one explosion can break several blocks.
        if (world.in_box(box, breaker)) return world.remove(block);
    }
}

void break_on_shot(World& world, Instance& block, Kind shot) {
    // Takes one shot per call and removes it along with the block, so a pistol bullet doesn't go
    // on to the next one.
    if (Instance* hit = world.meeting(block, shot)) {
        world.remove(block);
        world.remove(*hit);
    }
}

void break_on_weapons(World& world, Instance& destructible) {
    // Of the four weapons only the pistol bullet is used up; explosions, shotgun bullets and the
    // sword's hitbox carry on.
    break_on_shot(world, destructible, Kind::obj_pistolbullet);
    break_on(world, destructible,
             {Kind::obj_bombexplosion, Kind::obj_shotgunbullet, Kind::obj_swordhitbox});
}

void add_blocks(KindTable& kinds) {
    kinds.add(Kind::obj_destructibles, {.parent = Kind::obj_solid});
    // Big blocks descend from `obj_destructibles`, and through it from `obj_solid`, so a search
    // for either finds both sizes.
    kinds.add(Kind::obj_bigdestructibles, {.parent = Kind::obj_destructibles});
    for (const BlockKind& row : plain_blocks) {
        kinds.add(row.kind, Destructible(row.build), traits_of(row));
    }
    for (const BlockKind& row : topping_blocks) {
        kinds.add(row.kind, ToppingBlock(row.build), traits_of(row));
    }
}

}  // namespace draskel
