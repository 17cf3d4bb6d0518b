// Points: what pays them, and the numbers that show it.
#pragma once

#include <string>

#include "art/collectibles.hpp"
#include "core/world.hpp"

namespace draskel {

inline constexpr Sprite draskel_toppings[] = {spr_basilcollect, spr_olivecollect, spr_chillicollect,
                                              spr_lemoncollect, spr_radishcollect};
inline constexpr Sprite glonk_toppings[] = {spr_acorncollect, spr_toffeecollect, spr_berrycollect,
                                            spr_lollycollect, spr_applecollect};
inline constexpr Sprite draskel_dishes[] = {spr_pretzelcollect, spr_noodlecollect,
                                            spr_doughnutcollect};
inline constexpr Sprite glonk_dishes[] = {spr_toffeeapplecollect, spr_pumpkincollect,
                                          spr_cupcakecollect};
// What the points look like that drain away when time is up.
inline constexpr Sprite drain_pieces[] = {spr_corescrap, spr_fishbonescrap, spr_crustscrap,
                                          spr_rindscrap, spr_podscrap};

struct obj_smallnumber : Instance {
    static constexpr Kind own_kind = Kind::obj_smallnumber;
    static constexpr Timer life_timer{0};
    static constexpr int life = 50;

    std::string number = "1";

    void create(World&) override;
    void on_timer(World& world, Timer) override { world.remove(*this); }
    void draw(World&, Canvas& canvas) override;
};

// Lets a number rise from a spot.
void show_number(World& world, int number, Real x, Real y);

// Adds to a player's score, and shows how much.
void pay(World& world, const obj_player& p, int points, Real x, Real y);

// Runs against the clock leave out whatever is only there for its points.
inline bool prizes_offered(const Globals& global) {
    return !global.timeattack && !global.vexochallenge;
}

// For the room start of a placed prize: removes it if it has been taken or is not on offer.
void withdraw_unless_offered(World& world, Instance& prize);

// The guest has a taste of his own, and no use for coins, boxes or treasure.
inline bool guest_plays(const World& world) { return world.player1().character == Character::vexo; }

}  // namespace draskel
