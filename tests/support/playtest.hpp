// The real game in a tiny room, played with real keys.
//
//     Playtest game(R"(
//         #........#
//         #.A..e...#
//         ##########)", "legend.e = 'obj_cheeseslime'");
//     game.hold(right, dash).run(40);
//     EXPECT_TRUE(game.heard(sfx_killenemy));
#pragma once

#include <gtest/gtest.h>

#include <iosfwd>
#include <string_view>
#include <vector>

#include "core/world.hpp"

namespace draskel {

// Player 1's default keys.
namespace pad {
inline constexpr int left = key::left, right = key::right, up = key::up, down = key::down;
inline constexpr int jump = 'Z', grab = 'X', taunt = 'C', shoot = 'A';
inline constexpr int dash = key::shift, start = key::escape;
}  // namespace pad

struct TestRoom {
    Room room;
    std::string_view map;
    std::string_view rest;  // the TOML that follows the map: legend, places
};

// The game's own kinds and rooms.
const Content& real_content();
// The same, with these in place of the rooms of the same names.
std::shared_ptr<const Content> content_with(const std::vector<TestRoom>& rooms);

class Playtest {
    std::shared_ptr<const Content> content_;

public:
    World world;
    // What the next step will be given; keys and buttons lose their edges after it.
    Input input;

    // A fresh start of the real game.
    explicit Playtest(Storage storage = {});
    // Player 1 stands at the room's first marker. A map may be indented.
    explicit Playtest(std::string_view map, std::string_view rest = {});
    // These replace the game's rooms of the same names, and play starts in the first.
    explicit Playtest(const std::vector<TestRoom>& rooms, Storage storage = {});

    const Content& content() const { return content_ ? *content_ : real_content(); }
    obj_player& player() const { return world.player1(); }
    Playtest& play_as(Character character);

    template <class... Codes>
    Playtest& hold(Codes... codes) {
        (set_key(codes, true), ...);
        return *this;
    }
    template <class... Codes>
    Playtest& release(Codes... codes) {
        (set_key(codes, false), ...);
        return *this;
    }
    Playtest& release_all();
    // Holds a key for one step, and plays that step.
    Playtest& tap(int code) { return hold(code).run(1).release(code); }

    Playtest& run(int steps);
    // The number of steps until `done` held. The test fails if it never does.
    template <class Done>
    int run_until(Done done, int limit = 600) {
        int steps = 0;
        for (; !done() && steps < limit; ++steps) run(1);
        if (!done()) give_up(limit);
        return steps;
    }
    int run_until(State state, int limit = 600) {
        return run_until([&] { return player().state == state; }, limit);
    }
    int run_until_there_is(Kind kind, int limit = 600) {
        return run_until([&] { return world.exists(kind); }, limit);
    }
    int run_until_gone(Kind kind, int limit = 600) {
        return run_until([&] { return !world.exists(kind); }, limit);
    }

    // How often a sound has been started so far.
    int heard(Sound sound) const;
    // Whether the last step drew a sprite, in the world or on the GUI.
    bool drawn(Sprite sprite) const;
    // The last step's drawings of a sprite in the world, in order, placed in the room.
    std::vector<DrawSprite> drawings(Sprite sprite) const;
    // The same on the GUI, placed on the screen.
    std::vector<DrawSprite> gui_drawings(Sprite sprite) const;
    // Where the first drawing of a sprite comes among the last step's in the world, or on the GUI:
    // what comes earlier lies under what comes later. Past the end if it wasn't drawn.
    std::ptrdiff_t drawn_at(Sprite sprite, bool on_gui = false) const;
    // Whether the last step drew this text in a sprite font; blanks don't count. A `lit` text is
    // drawn at full opacity.
    bool reads(std::string_view text, bool lit = false) const;

private:
    void set_key(int code, bool down);
    void give_up(int limit) const;

    std::vector<Sound> heard_;
};

void PrintTo(Real value, std::ostream* out);
void PrintTo(Sprite sprite, std::ostream* out);
void PrintTo(State state, std::ostream* out);
void PrintTo(Room room, std::ostream* out);

}  // namespace draskel
