#include "objects/followers.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "art/toppins.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/toppins.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

struct Looks {
    Sprite intro, idle, walk, panic;
};

constexpr Looks toppin_looks[toppin_count] = {
    {spr_xmasshroomtoppin_intro, spr_xmasshroomtoppin_idle, spr_xmasshroomtoppin_walk,
     spr_pizzakinshroom_panic},
    {spr_xmascheesetoppin_intro, spr_xmascheesetoppin_idle, spr_xmascheesetoppin_walk,
     spr_pizzakincheese_panic},
    {spr_xmastomatotoppin_intro, spr_xmastomatotoppin_idle, spr_xmastomatotoppin_walk,
     spr_pizzakintomato_panic},
    {spr_xmassausagetoppin_intro, spr_xmassausagetoppin_idle, spr_xmassausagetoppin_walk,
     spr_pizzakinsausage_panic},
    {spr_xmaspineappletoppin_intro, spr_xmaspineappletoppin_idle, spr_xmaspineappletoppin_walk,
     spr_pizzakinpineapple_panic},
};

void count_rescue(World& world, int place) {
    Globals& global = world.global;
    const int missing = toppin_count - global.toppintotal;
    std::string message = world.tv().message;
    if (missing > 0) message = "YOU NEED " + std::to_string(missing) + " MORE TOPPINS!";
    if (missing == 0) message = "YOU HAVE ALL TOPPINS!";
    show_message(world, message, 150);
    ++global.toppintotal;
    global.*toppins[place].follows = true;
}

void reward_style(Globals& global) {
    global.combotime = 60;
    global.style += 50;
}

bool followers_hidden(const World& world) {
    return world.room() == Room::rank_room || world.room() == Room::timesuproom ||
           world.player1().in(state_pizzathrow);
}

// Walks the path of whoever is before it in the chain, some steps late.
struct Follower : Instance {
    static constexpr std::size_t LAG_STEPS = 10;

    int place;
    Looks looks;
    std::vector<Point> followQueue;

    Follower(int place, const Looks& looks) : place(place), looks(looks) {}

    void room_start(World& world) override {
        if (world.global.saveroom.has(*this)) world.remove(*this);
    }
    void destroy(World& world) override { world.global.saveroom.add(*this); }

    bool intro_ends() const { return shows(looks.intro) && on_last_frame(); }

    const Instance* predecessor(const World& world) const {
        for (int earlier = place - 1; earlier >= 0; --earlier) {
            const Toppin& toppin = toppins[earlier];
            if (world.global.*toppin.follows) return world.first(toppin.kind);
        }
        return nullptr;
    }

    // The offset is taken off a predecessor's position, so that it doesn't add up along the chain.
    void follow(const World& world, const obj_player& leader) {
        alpha = leader.alpha;
        sprite = leader.hsp != 0 ? looks.walk : looks.idle;
        depth = -6;
        const Point offset{-4 * image_xscale, 2};
        const Instance* ahead = predecessor(world);
        followQueue.push_back(ahead ? Point{ahead->x - offset.x, ahead->y - offset.y}
                                    : Point{leader.x, leader.y});
        if (followQueue.size() > LAG_STEPS) {
            x = followQueue.front().x + offset.x;
            y = followQueue.front().y + offset.y;
            followQueue.erase(followQueue.begin());
        }
        image_xscale = leader.xscale;
    }
};

struct ToppinFollower : Follower {
    explicit ToppinFollower(int place) : Follower(place, toppin_looks[place]) {}

    bool freed(const World& world) const { return world.global.*toppins[place].follows; }

    void step(World& world) override {
        visible = world.leader().visible && !followers_hidden(world);
        if (intro_ends()) sprite = looks.idle;
        if (!freed(world)) return;
        if (!shows(looks.intro)) follow(world, world.leader());
        if (world.global.playerhealth == 1) sprite = looks.panic;
    }

    // One that a room has placed waits to be picked up.
    void contacts(World& world) override {
        if (freed(world) || world.player1().in(state_hurt)) return;
        if (!world.meets(*this, Kind::obj_player)) return;
        reward_style(world.global);
        world.global.saveroom.add(*this);
        count_rescue(world, place);
    }
};

// Tags along at the end of the chain while the mini-boss's clock runs.
struct obj_glonkbomb : Follower {
    static constexpr Kind own_kind = Kind::obj_glonkbomb;

    obj_glonkbomb()
        : Follower(toppin_count, {spr_glonkbomb_intro, spr_glonkbomb_idle, spr_glonkbomb_walk}) {}

    void create(World& world) override {
        for (obj_player& p : Team(world)) {
            p.state = state_backbreaker;
            p.play(p.spr_bossintro);
            scr_soundeffect(world, sfx_scream5);
        }
        world.spawn(Kind::obj_taunteffect, x, y);
    }

    void step(World& world) override {
        if (followers_hidden(world)) visible = false;
        if (!world.global.miniboss) return world.remove(*this);
        const obj_player& p = world.player1();
        if (intro_ends()) {
            sprite = looks.idle;
            x = p.x;
            y = p.y;
        }
        if (!shows(looks.intro)) follow(world, p);
    }
};

}  // namespace

void release_toppin(World& world, int place, Real x, Real y) {
    const Kind kind = toppins[place].kind;
    world.spawn(kind, x, y).sprite = toppin_looks[place].intro;
    if (kind == Kind::obj_pizzakinpineapple) reward_style(world.global);
    count_rescue(world, place);
}

Sprite frightened_toppin(Kind kind) {
    return toppin_looks[std::ranges::find(toppins, kind, &Toppin::kind) - toppins.begin()].panic;
}

void add_followers(KindTable& kinds) {
    // A follower is 2 px lower than the player whose path it walks.
    constexpr Box body{-14, 8, 14, feet - 2};
    for (int place = 0; place < toppin_count; ++place) {
        kinds.add(toppins[place].kind, ToppinFollower(place),
                  {.sprite = toppin_looks[place].idle, .mask = body, .depth = -2});
    }
    kinds.add<obj_glonkbomb>({.sprite = spr_glonkbomb_intro, .mask = body});
}

}  // namespace draskel
