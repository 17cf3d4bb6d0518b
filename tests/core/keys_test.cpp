/*
 * Turns written key and gamepad states into the game's key flags, one step at a time. The controls
 * persist between calls, so a test reads as a sequence in which a press differs from a hold.
 * Bindings are read anew from storage on each step, so what a test writes there counts from the
 * next one.
 */
#include "core/keys.hpp"

#include <gtest/gtest.h>

#include "engine/controls.hpp"
#include "engine/recording.hpp"
#include "engine/storage.hpp"

namespace draskel {
namespace {

struct KeysTest : testing::Test {
    Storage storage;
    Controls controls;
    Input input;
    Keys keys;
    int player = 1;

    const Keys& after(std::string_view hands) {
        apply(parse_hands(hands), input);
        controls.begin_step(input, false);
        read_keys(keys, controls, read_bindings(SaveFile(storage), player), player - 1);
        return keys;
    }
};

// Of jump's two flags the plain one marks the press, while for slap it is the one ending in 2. The
// second step, with both keys still down, tells them apart.
TEST_F(KeysTest, JumpsPairIsTheOtherWayRound) {
    after("z x");
    EXPECT_TRUE(keys.key_jump && keys.key_jump2 && keys.key_slap && keys.key_slap2);
    after("z x");
    EXPECT_TRUE(keys.key_jump2 && keys.key_slap);
    EXPECT_FALSE(keys.key_jump || keys.key_slap2);
}

TEST_F(KeysTest, OppositeDirectionsCancel) {
    EXPECT_EQ(after("left").move(), -1);
    EXPECT_EQ(keys.key_left2, -1);
    EXPECT_EQ(after("left pad1.right").move(), 0);
}

TEST_F(KeysTest, AStickPressesOnceUntilItComesBack) {
    EXPECT_EQ(after("pad1.stick=0.39,0").move(), 0);
    EXPECT_EQ(after("pad1.stick=0.5,0").move(), 1);
    EXPECT_EQ(keys.key_right2, 0);
    EXPECT_EQ(after("pad1.stick=1,0").key_right2, 1);
    EXPECT_EQ(after("pad1.stick=1,0").key_right2, 0);
    // Swinging from right to up without passing the centre holds up but does not press it.
    EXPECT_FALSE(after("pad1.stick=0,-1").key_up2);
    EXPECT_TRUE(keys.key_up);
    after("");
    EXPECT_TRUE(after("pad1.stick=0,-1").key_up2);
}

TEST_F(KeysTest, SavedBindingsReplaceTheDefaultsButTwoButtonsAlwaysDash) {
    // An unknown code leaves slap without its old key, while text that is no number leaves taunt
    // on its default.
    storage.write(SaveFile::name,
                  "[ControlsKeys]\njump=32\nslap=9999\ntaunt=x\n[ControllerButton]\nattack=32773");
    EXPECT_FALSE(after("z x").key_jump || keys.key_slap);
    EXPECT_TRUE(after("space c").key_jump && keys.key_taunt);
    EXPECT_FALSE(after("pad1.right_shoulder").key_attack);
    for (const char* hands : {"pad1.left_shoulder", "pad1.face2", "pad1.right_trigger"}) {
        EXPECT_TRUE(after(hands).key_attack2) << hands;
    }
}

TEST_F(KeysTest, PlayerTwoHasOtherKeysAndTheSecondGamepad) {
    player = 2;
    EXPECT_FALSE(after("z pad1.face1").key_jump);
    EXPECT_TRUE(after("pad2.face1").key_jump);
    EXPECT_EQ(after("a").move(), -1);
}

}  // namespace
}  // namespace draskel
