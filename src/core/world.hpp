// The game as a value: one step turns a world and an input into the next world, a picture and
// some sounds. Handlers get the world as an argument and reach everything through it.
#pragma once

#include "core/globals.hpp"
#include "core/kinds.hpp"
#include "core/player.hpp"
#include "core/residents.hpp"
#include "core/rooms.hpp"
#include "core/save_file.hpp"
#include "engine/stage.hpp"

namespace draskel {

class World final : public Stage {
public:
    Globals global;

    // A fresh start of the game. The content must outlive the world and its copies.
    explicit World(const Content& content, Storage storage = {}, std::uint64_t seed = 1);

    obj_player& player1() const { return resident<obj_player>(Kind::obj_player1); }
    obj_player& player2() const { return resident<obj_player>(Kind::obj_player2); }
    Instances<obj_player> players() const { return all<obj_player>(Kind::obj_player); }
    obj_player& player(int number) const { return number == 2 ? player2() : player1(); }
    obj_player& partner(const obj_player& p) const { return p.is_first() ? player2() : player1(); }
    // The player whom the camera follows.
    obj_player& leader() const { return player1().spotlight ? player1() : player2(); }
    bool leads(const obj_player& p) const { return &p == &leader(); }

    obj_camera& camera() const { return resident<obj_camera>(Kind::obj_camera); }
    obj_tv& tv() const { return resident<obj_tv>(Kind::obj_tv); }
    obj_music& music() const { return resident<obj_music>(Kind::obj_music); }
    obj_pause& pause() const { return resident<obj_pause>(Kind::obj_pause); }
    obj_timeattack& timeattack() const { return resident<obj_timeattack>(Kind::obj_timeattack); }
    obj_pizzacoinindicator& coin_indicator() const {
        return resident<obj_pizzacoinindicator>(Kind::obj_pizzacoinindicator);
    }

    SaveFile save() { return SaveFile(storage); }

private:
    World& world() override { return *this; }
    void forget_game() override { global = {}; }
};

// A kind that acts in every step in which a player overlaps it.
template <class Base = Instance>
struct Touchable : Base {
    virtual void touch(World& world, obj_player& p) = 0;

    void contacts(World& world) override {
        for (obj_player& p : world.players()) {
            if (this->active() && this->touches(p)) touch(world, p);
        }
    }
};

}  // namespace draskel
