// How the older floors end: a knock at the customer's door, three coins, and the pizza in the air.
#include "art/cast.hpp"
#include "art/scenes.hpp"
#include "core/contact.hpp"
#include "core/terrain.hpp"
#include "levels/level_end.hpp"

namespace draskel {

namespace {

// The player's state does the knocking, and opens it.
struct obj_costumerdoor final : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_costumerdoor;
    static constexpr int closed = 0;

    void touch(World& world, obj_player&) override {
        // A player whom a wall has kept on the doorstep would otherwise knock again at the end.
        if (frame != closed) return;
        // One touch knocks for every grounded player of the team, not only the one who touched.
        // knock puts them in state_transitioncutscene, which this test refuses, so a later touch
        // can't restart a knock under way. A player still in the air is passed over.
        for (obj_player& p : Team(world)) {
            if (p.grounded && !p.in(state_transitioncutscene)) knock(world, p);
        }
    }

    void knock(World& world, obj_player& p) const {
        world.global.panic = world.global.panicbg = false;
        p.state = state_transitioncutscene;
        p.play(spr_player_knock, 0.35);
        p.costumercutscenetimer = 70;
        p.x = x + 30;
        p.xscale = -1;
        p.movespeed = p.hsp = 0;
    }
};

// Each act lasts until cutscenetimer, counted down once a step, falls below 0, so the first wait
// of 50 ends on the 51st step. The leaving act matches none of the tests in step, which keeps
// end_level to a single call.
struct obj_costumer final : Instance {
    static constexpr Kind own_kind = Kind::obj_costumer;
    enum class Act { waiting, moving, throwcoin, done, leaving };

    Act act = Act::waiting;
    int cutscenetimer = 50;
    int numberofcoinsthrow = 3;

    void step(World& world) override {
        --cutscenetimer;
        if (act == Act::waiting && cutscenetimer < 0) begin(Act::moving, 30, spr_costumer_walk);
        // begin has just set the timer to 30 when this first holds, so he moves at 30, 29 and so
        // on down to 1: 30 units in all, then one step of standing still at 0.
        if (act == Act::moving && cutscenetimer > 0) x += 1;
        if (act == Act::moving && cutscenetimer < 0) begin(Act::throwcoin, 20, spr_costumer_pay);
        if (act == Act::throwcoin && cutscenetimer < 0) throw_coin(world);
        if (act == Act::done && cutscenetimer < 0) {
            act = Act::leaving;
            end_level(world, world.leader());
        }
    }

    void begin(Act next, int steps, Sprite look) {
        act = next;
        cutscenetimer = steps;
        play(look);
    }

    void throw_coin(World& world) {
        Body& coin = world.spawn<Body>(Kind::obj_pizzacoin, x, y);
        coin.hsp = 5;
        coin.vsp = -7;
        begin(Act::throwcoin, 30, spr_costumer_pay);
        // Has to follow begin: on the third coin take_pizza replaces the throwcoin act just set
        // with done. The other way round he would go back to throwing, and the count, already past
        // 0, would not stop him.
        if (--numberofcoinsthrow == 0) take_pizza(world);
    }

    void take_pizza(World& world) {
        constexpr int curtain_call = 100;
        begin(Act::done, curtain_call, spr_costumer_cheer);
        for (obj_player& p : Team(world)) {
            p.play(spr_player_levelcomplete, 0.35);
            p.costumercutscenetimer = curtain_call;
            world.spawn(Kind::obj_costumerpizza, p.x, p.y);
        }
    }
};

struct obj_costumerpizza final : Body {
    static constexpr Kind own_kind = Kind::obj_costumerpizza;

    void create(World&) override {
        hsp = vsp = -5;
        grav = 0.5;
    }

    void step(World& world) override {
        // Tested only while falling, so the floor it is thrown from can't stop it on the way up.
        if (vsp > 0 && scr_solid(world, *this, x, y + 1)) hsp = 0;
        scr_collide(world, *this);
    }
};

}  // namespace

void add_delivery(KindTable& kinds) {
    kinds.add<obj_costumerdoor>({.sprite = spr_costumerdoor, .frame_speed = 0, .depth = 5});
    kinds.add<obj_costumer>({.sprite = spr_costumer, .frame_speed = 0.45, .depth = -1});
    kinds.add<obj_costumerpizza>({.sprite = spr_costumerpizza, .mask = standing_mask, .depth = -2});
}

}  // namespace draskel
