/*
 * Feeds written-out hands to Controls step by step and checks the switches that come out. The
 * Input lasts through a test, since the edges come from comparing a step's hands with those of the
 * step before. Two touch regions that lie side by side share the key Z with the keyboard, so one
 * key can have several sources at once.
 */
#include "engine/controls.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "engine/recording.hpp"

namespace draskel {
namespace {

constexpr Switch up{}, held{.held = true}, pressed{.held = true, .pressed = true};
constexpr Switch released{.released = true}, tapped{.pressed = true, .released = true};

struct ControlsTest : testing::Test {
    Controls controls;
    Input input;
    Region left_half = controls.add_region({0, 0, 100, 100}, 'Z');
    Region right_half = controls.add_region({100, 0, 200, 100}, 'Z');

    // The hands name everything that is down, so whatever was down before and is left out here
    // gets lifted.
    Switch z_after(std::string_view hands, bool muted = false) {
        apply(parse_hands(hands), input);
        controls.begin_step(input, muted);
        return controls.key('Z');
    }
};

TEST_F(ControlsTest, SeveralSourcesMakeOneKey) {
    EXPECT_EQ(z_after("touch1=300,50"), up);
    EXPECT_EQ(z_after("touch1=50,50"), pressed) << "sliding in";
    // From here the key passes from finger to finger to keyboard. At least one source overlaps
    // each time, so there is no second press.
    EXPECT_EQ(z_after("touch1=50,50 touch6=150,50"), held);
    EXPECT_EQ(z_after("touch6=150,50 z"), held);
    EXPECT_EQ(z_after("z"), held);
    EXPECT_EQ(z_after(""), released);

    EXPECT_EQ(z_after("touch1=50,50"), pressed);
    controls.remove_region(left_half);
    EXPECT_EQ(z_after("touch1=50,50"), released);
}

TEST_F(ControlsTest, ATapWithinOneStepIsAPress) {
    // Both edges are set by hand with held false, as the last state of the switch alone would hide
    // the tap.
    input.keys['X'] = tapped;
    input.pointers[0] = {tapped, {50, 50}};
    controls.begin_step(input, false);
    EXPECT_EQ(controls.key('X'), tapped);
    EXPECT_EQ(controls.key('Z'), tapped);
}

TEST_F(ControlsTest, ASimulatedKeyActsAtOnceAndLasts) {
    controls.simulate_press('Z');
    EXPECT_EQ(controls.key('Z'), pressed);
    EXPECT_EQ(z_after("z"), held);
    EXPECT_EQ(z_after(""), held);
    controls.simulate_release('Z');
    EXPECT_EQ(controls.key('Z'), released);
    EXPECT_EQ(z_after(""), up);
}

TEST_F(ControlsTest, WhatWasDownInADialogStaysHiddenUntilLifted) {
    const std::string everything = "z touch1=50,50 pad1.start";
    z_after(everything);
    EXPECT_EQ(z_after(everything, true), released);
    EXPECT_TRUE(controls.pointer(0).released);

    // The same hands are still down after the muted step, but they count only after a lift and a
    // new press.
    EXPECT_EQ(z_after(everything), up);
    EXPECT_EQ(controls.button(0, button::start), up);
    EXPECT_FALSE(controls.pointer(0).held);
    EXPECT_EQ(z_after(""), up);
    EXPECT_EQ(z_after("z"), pressed);
}

TEST_F(ControlsTest, CodesOutsideTheTablesAreNeverHeld) {
    for (const int code : {INT_MIN, -1, 0, key::count, button::right + 1, INT_MAX}) {
        controls.simulate_press(code);
        controls.add_region({0, 0, 100, 100}, code);
        z_after("key0 touch1=50,50 pad1.right pad2.face1");
        EXPECT_EQ(controls.key(code), up);
        EXPECT_EQ(controls.button(0, code), up);
    }
}

}  // namespace
}  // namespace draskel
