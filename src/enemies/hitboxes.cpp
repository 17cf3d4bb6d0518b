#include "enemies/hitboxes.hpp"

#include "player/damage.hpp"

namespace draskel {

namespace {

struct Hitbox : obj_hurtbox {
    Id ID = Id::none;

    void begin_step(World& world) override {
        if (!world.exists(ID)) world.remove(*this);
    }

    void step(World& world) override {
        Instance* owner = world.find(ID);
        if (!owner) return world.remove(*this);
        const Real held_out = image_xscale;
        follow(*owner);
        auto& wielder = dynamic_cast<Wielder&>(*owner);
        if (wielder.keeps_hitbox(world)) return;
        // Whoever has just bumped the owner off its feet has run into this as well. The bump
        // turned the owner to them, so this still points the old way: one from behind is spared.
        if (owner_in(world, state_stun)) {
            image_xscale = held_out;
            contacts(world);
        }
        wielder.hitboxcreate = false;
        world.remove(*this);
    }

    // A kill or a grab earlier in the same step has drawn its sting.
    void touch(World& world, obj_player& p) override {
        if (world.exists(ID) && !owner_in(world, state_grabbed)) obj_hurtbox::touch(world, p);
    }

    bool owner_in(const World& world, State state) const {
        const Creature* owner = world.find<Creature>(ID);
        return owner && owner->in(state);
    }

    void follow(const Instance& owner) {
        x = owner.x;
        y = owner.y;
        image_xscale = owner.image_xscale;
        frame = owner.frame;
    }
};

}  // namespace

Instance& make_hitbox(World& world, const Instance& owner, Kind kind) {
    auto& hitbox = world.spawn<Hitbox>(kind, owner.x, owner.y);
    hitbox.ID = owner.id;
    hitbox.follow(owner);
    return hitbox;
}

void add_hitboxes(KindTable& kinds) {
    constexpr Box prongs{22, 22, 43, 36};
    constexpr Box thorns{-20, 0, 20, feet};
    kinds.add(Kind::obj_forkhitbox, Hitbox{},
              {.parent = Kind::obj_hurtbox, .mask = prongs, .visible = false});
    kinds.add(Kind::obj_pineahitbox, Hitbox{},
              {.parent = Kind::obj_hurtbox, .mask = thorns, .visible = false});
}

}  // namespace draskel
