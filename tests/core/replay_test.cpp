/*
 * Plays recorded input into worlds and compares digests of the output of each step, so a
 * difference that later vanishes still counts. The run is split in two so that a world can be
 * copied in the middle, with a prompt open and a finger down. What follows must then be alike in
 * the original, the copy and a second game.
 */
#include "engine/digest.hpp"
#include "engine/recording.hpp"
#include "game.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

// Runs through a busy room, then is left in the middle of a prompt with a finger down.
constexpr std::string_view first_half = R"(
    70 right shift
    20 right z
    1 x
    30 left
    1 touch1=928,88
    1
    1 touch1=928,134
    1 type=shift_dash touch2=224,416
)";
constexpr std::string_view second_half = R"(
    1 type=_lock enter
    1 touch1=928,88
    1
    1 touch1=480,270
    200 touch2=224,416
    30 c
)";

std::uint64_t digest_of(World& world, std::string_view run) {
    Digest digest;
    parse_recording(run).play([&](const Input& input) { digest.add(world.step(input)); });
    return digest.value();
}

TEST(Replay, ARunEndsAlikeTwiceAndInACopy) {
    constexpr std::string_view map = R"(
        #......................................#
        #..........................o.o.........#
        #.A..o.o....e....x...e....//###..x..e..#
        ########################################)";
    constexpr std::string_view legend = "legend.e = 'obj_cheeseslime'";
    Playtest game(map, legend), again(map, legend);
    EXPECT_EQ(digest_of(game.world, first_half), digest_of(again.world, first_half));

    // Both copies are taken before any world plays the second half.
    World copy = game.world, idler = game.world;
    const std::uint64_t expected = digest_of(copy, second_half);
    // The second half lasts 1 + 1 + 1 + 1 + 200 + 30 = 234 steps. As many idle ones must give
    // another digest, or the input would have proved nothing.
    EXPECT_NE(digest_of(idler, "234"), expected);
    EXPECT_EQ(digest_of(game.world, second_half), expected);
    EXPECT_EQ(digest_of(again.world, second_half), expected);
    EXPECT_TRUE(copy.controls.key(key::shift).held) << "the run did what it was meant to";
}

TEST(Replay, AHeaderMustNameARoomAndAMarker) {
    for (const char* header : {"room kitchen_sink", "room Loadiingroom F"}) {
        EXPECT_THROW(start_of(parse_recording(header), real_content()), std::runtime_error);
    }
}

}  // namespace
}  // namespace draskel
