/*
 * Plays the game through simulated fingers and tests the on-screen buttons, their editor and the
 * layout file that keeps them. The Touchscreen helper turns touches, typed answers and editor jobs
 * into input steps, and the tests chain these and then ask which key codes are held. With the
 * editor off a touch presses a button's key; with it on, the touch selects or drags the button.
 * Leaving the editor writes the layout, so restarts are tested by building a second game on the
 * same storage. The remaining tests feed layouts in as a file, as typed text or through the
 * clipboard, and compare what comes out.
 */
#include <gmock/gmock.h>

#include "art/touch.hpp"
#include "hud/touch_button.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using testing::HasSubstr;
using Button = obj_virtual_controller;

// New buttons appear here, clear of the default ones.
constexpr Point centre{480, 270};
constexpr Point jump_button{800, 352}, grab_button{704, 416}, right_arrow{224, 416};

// The bytes go into the storage as they are, so a test can also start the game on a layout that
// can't be read.
Storage with_layout(const std::string& bytes) {
    Storage storage;
    storage.write(layout_file, bytes);
    return storage;
}

// A game played with fingers.
struct Touchscreen : Playtest {
    explicit Touchscreen(Storage storage = {}) : Playtest(std::move(storage)) { run(2); }

    Touchscreen& put(Point at, int finger = 0) {
        // The right side is evaluated before the assignment, so pressed looks at the finger's
        // former state. A second put without a lift is therefore a slide and not a new touch.
        input.pointers[finger] = {{.held = true, .pressed = !input.pointers[finger].held}, at};
        run(1);
        return *this;
    }
    Touchscreen& lift(int finger = 0) {
        input.pointers[finger].held = false;
        input.pointers[finger].released = true;
        run(1);
        return *this;
    }
    Touchscreen& touch(Point at) { return put(at).lift(); }
    Touchscreen& use(Job job) {
        for (const Button& button : world.all<Button>()) {
            // Returning at once matters, because the touch may add or remove buttons and the loop
            // must not go on over a changed set.
            if (button.does(job)) return touch({button.x, button.y});
        }
        ADD_FAILURE() << "no such button";
        return *this;
    }
    Touchscreen& enter(const std::string& text) {
        // The answer has to be in place before enter is tapped. An empty text is also the way to
        // dismiss a message.
        input.typed = text;
        tap(key::enter).run(2);
        return *this;
    }
    // Adds a button at the centre, with the editor off before and after.
    Touchscreen& add(const std::string& entry) {
        use(Job::edit).use(Job::addbutton).enter(entry);
        // Some entries lead to a further dialog or message, which would otherwise swallow the
        // touches that follow.
        if (world.dialogs.open()) enter("");
        return use(Job::edit);
    }

    bool held(int code) const { return world.controls.key(code).held; }
    // Call this only while a button is selected, since the result of the search is dereferenced
    // unchecked.
    Button& selected() const { return *world.find<Button>(world.global.selectedvbutton); }
    // The seven taken off are the buttons that carry the editor's jobs; they exist with the editor
    // off too, so 17 instances count as 10.
    int buttons() const { return world.count(Kind::obj_virtual_controller) - 7; }
    std::string file() { return std::string(world.storage.read(layout_file)); }

    bool controls_work() {
        // In the editor a touch would select the arrow and not press it, so the editor is left
        // first, which also writes the layout.
        if (world.global.movingvkeys) use(Job::edit);
        const bool works = put(right_arrow).held(key::right);
        lift();
        return works;
    }
};

TEST(Touch, EachDefaultButtonPressesItsKeyAlone) {
    const std::pair<Point, int> cases[] = {
        {{928, 32}, key::escape}, {{896, 416}, key::shift}, {{800, 480}, 'C'},
        {jump_button, 'Z'},       {grab_button, 'X'},       {right_arrow, key::right},
        {{128, 352}, key::up},    {{128, 480}, key::down},  {{32, 416}, key::left},
        {{64, 288}, 'Z'},
    };
    for (const auto& [at, code] : cases) {
        Touchscreen game;
        ASSERT_EQ(game.buttons(), 10);
        // A point 25 to the right and below the button's position must still hit it, and finger 5
        // shows that it needn't be the first finger.
        game.put({at.x + 25, at.y + 25}, 5);
        for (int other = 0; other < key::count; ++other) EXPECT_EQ(game.held(other), other == code);
        EXPECT_FALSE(game.lift(5).held(code));
    }
}

TEST(Touch, ADraggedButtonWorksInItsNewPlaceAndAfterARestart) {
    Touchscreen game;
    EXPECT_FALSE(game.drawn(spr_button_grid));
    game.use(Job::edit).put({710, 420});
    EXPECT_TRUE(game.drawn(spr_button_grid));
    EXPECT_FALSE(game.held('X'));
    // The grab button at 704, 416 was touched 6 and 4 away from its position and keeps that
    // distance, so the finger at 506, 104 leaves it at 500, 100. The stop over the jump button is
    // there to tempt the editor into picking that one up.
    game.put(jump_button).put({506, 104}).lift();
    EXPECT_EQ(game.file(), "") << "nothing is written until the editor is left";
    game.use(Job::edit);

    Touchscreen restarted(game.world.storage);
    for (Touchscreen* one : {&game, &restarted}) {
        EXPECT_EQ(one->buttons(), 10);
        EXPECT_TRUE(one->put({500, 100}).held('X'));
        EXPECT_FALSE(one->put(grab_button).held('X'));
        EXPECT_TRUE(one->put(jump_button).held('Z')) << "sliding over it didn't pick it up";
    }
}

TEST(Touch, AddsTheButtonThatIsNamed) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"UP+Left", {key::up, key::left}},
        {"downright", {key::down, key::right}},
        {"down left", {key::down, key::left}},
        {"shoot", {'A'}},
        {"anything", {'Z'}},
        {"", {'Z'}},
    };
    for (const auto& [entry, codes] : cases) {
        Touchscreen game;
        // The entry may differ in case and in the sign between the two directions; a name that
        // isn't known and an empty one both give the Z button.
        game.add(entry).put(centre);
        for (const int code : codes) EXPECT_TRUE(game.held(code)) << entry;
    }

    Touchscreen game;
    game.add("x").use(Job::edit).use(Job::addbutton).tap(key::escape);
    EXPECT_EQ(game.buttons(), 12) << "a cancelled prompt repeats the last choice";

    // One that would make the layout too large to read back is refused.
    Touchscreen crowded;
    const int before = crowded.buttons();
    crowded.use(Job::edit).use(Job::addbutton).enter("bind " + std::string(600'000, 'a'));
    EXPECT_TRUE(crowded.reads("There is no room for another button."));
    EXPECT_EQ(crowded.enter("").use(Job::edit).buttons(), before);
}

TEST(Touch, ALatchHoldsUntilItIsTappedDeletedOrReplaced) {
    Touchscreen game;
    game.add("shift_dash_lock").touch(centre).run(5);
    EXPECT_TRUE(game.held(key::shift));
    EXPECT_FALSE(game.touch(centre).held(key::shift));

    // The first touch sets the latch again; the second comes with the editor on, so it selects the
    // button and doesn't release the key.
    game.touch(centre).use(Job::edit).touch(centre);
    EXPECT_TRUE(game.held(key::shift));
    EXPECT_EQ(game.selected().blend, colours::red);
    // The first removal takes the latch and its selection away, and the second finds nothing
    // selected, so the ten default buttons stay.
    game.use(Job::remove).use(Job::remove).use(Job::edit);
    EXPECT_FALSE(game.held(key::shift));
    EXPECT_EQ(game.buttons(), 10);

    game.add("shift_dash_lock").touch(centre).use(Job::edit).use(Job::load).enter("default");
    EXPECT_FALSE(game.held(key::shift));
    EXPECT_EQ(game.buttons(), 10);
}

TEST(Touch, EditCommandsChangeTheSelectedButton) {
    Touchscreen game;
    game.use(Job::edit).use(Job::color).enter("scale 2");
    EXPECT_TRUE(game.reads("A button is not selected."));
    game.enter("").use(Job::color).enter("gridsize 50").use(Job::grid);
    EXPECT_TRUE(game.drawn(spr_button_grid_pressed));
    // With a grid of 50 the dropped position goes to the nearest crossing: 430 becomes 450 and 120
    // becomes 100.
    game.put(grab_button).put({430, 120}).lift();
    EXPECT_EQ(game.selected().x, 450);
    EXPECT_EQ(game.selected().y, 100);

    // The first five commands take effect and the rest must change nothing, so the values checked
    // below are still those of the five. Upper case and the surplus 9 do no harm to the colour,
    // while a doubled space spoils the scale of 4.
    for (const char* command :
         {"COLOR 255 128 0 9", "scale 3", "alpha 0.25", "sprite spr_button_c", "framenumber 2",
          "color 1 2", "scale", "scale  4", "scale big", "scale nan", "alpha 1e999", "sprite"}) {
        game.use(Job::color).enter(command);
    }
    const Button& button = game.selected();
    EXPECT_EQ(button.blend, Colour::hex(0xff8000));
    EXPECT_EQ(button.image_yscale, 3);
    EXPECT_EQ(button.myusualalpha, 0.25);
    EXPECT_EQ(button.sprite, spr_button_c);
    EXPECT_EQ(button.frame, 2);

    Real brightest;
    // The selected button pulses, so this waits for it to rise above 0.9 and come back to exactly
    // its usual 0.25.
    game.run_until([&] {
        brightest = max(brightest, button.alpha);
        return brightest > 0.9 && button.alpha == 0.25;
    });
    EXPECT_EQ(brightest, 0.99);
    EXPECT_TRUE(game.use(Job::edit).put({505, 100}).held('X')) << "its region has grown with it";
}

// The one that can bring the binds back must be found in the editor even when they are hidden.
TEST(Touch, OnlyABindThatTogglesTheBindsPulsesWhenSelected) {
    for (const auto& [entry, pulses] :
         {std::pair{"bind togglebinds", true}, {"bind panic", false}}) {
        Touchscreen game;
        game.add(entry).use(Job::edit).touch(centre);
        Real brightest;
        for (int step = 0; step < 100; ++step) {
            game.run(1);
            brightest = max(brightest, game.selected().alpha);
        }
        EXPECT_EQ(brightest > 0.9, pulses) << entry << " was at most " << brightest.value();
    }
}

TEST(Touch, TheFileHasItsExactFormAndTheClipboardCarriesIt) {
    const std::string json =
        R"([{"balpha":0.75,"bk":38,"bk2":37,"bklock":1,"image_angle":45.0,"image_index":0.5,)"
        R"("image_speed":0.0,"image_xscale":2.0,"image_yscale":-1.5,"realcolor":255,)"
        R"("sprite_name":"spr_button_x","x":10.5,"y":20.0}])";
    // Reading stops at the null byte, so the junk behind it must not spoil the layout.
    Touchscreen game(with_layout(json + '\0' + "junk"));
    game.use(Job::edit).use(Job::save);
    EXPECT_EQ(game.world.dialogs.clipboard(), json);

    Touchscreen other;
    other.input.clipboard = json;
    // An empty answer to the load prompt takes the layout from the clipboard.
    other.use(Job::edit).use(Job::load).enter("").use(Job::edit);
    // The file ends in a null byte, which the clipboard text above doesn't have.
    EXPECT_EQ(other.file(), json + '\0');
}

TEST(Touch, AHostileLayoutLeavesTheControlsWhole) {
    std::string crowd = "[{}";
    // This makes 50,001 empty buttons, counting the one in the opening text.
    for (int i = 0; i < 50'000; ++i) crowd += ",{}";
    // Short enough to read, but written back with every member of each button, too long to read.
    const std::string wordy = "{\"bk2\":\"" + std::string(350, 'a') + "\"}";
    std::string swollen = "[" + wordy;
    // Each button is 360 characters long, so the finished text has 361,001 with its commas and
    // brackets.
    for (int i = 1; i < 1000; ++i) swollen += "," + wordy;
    const std::string hostile[] = {
        "nonsense",
        "[",
        "{}",
        "null",
        "7",
        "[1]",
        "[{},[]]",
        "[{}]]",
        "[{\"x\":NaN}]",
        "[{\"bk\":\"\xff\"}]",
        "[{\"bk\":\"\\",
        crowd + "]",
        std::string(200'000, '[') + std::string(200'000, ']'),
        "[{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}]",
        "[{\"bk2\":\"" + std::string(900'000, 'a') + "\"}]",
        swollen + "]",
    };
    for (const std::string& text : hostile) {
        SCOPED_TRACE(text.substr(0, 20));
        Touchscreen typed;
        // The added button makes eleven, so the count below shows that the player's own layout
        // survived the refusal and wasn't replaced by the default.
        typed.add("x").use(Job::edit).use(Job::load).enter(text);
        EXPECT_TRUE(typed.reads("Nothing was changed."));
        EXPECT_EQ(typed.enter("").buttons(), 11);
        EXPECT_TRUE(typed.controls_work());

        Touchscreen filed(with_layout(text));
        EXPECT_TRUE(filed.use(Job::edit).controls_work());
        // The unreadable text is kept byte for byte under another name before the default layout
        // takes its place. EXPECT_TRUE keeps a failure from printing both texts, some of which are
        // very long.
        EXPECT_TRUE(filed.world.storage.read(bad_layout_file) == text);
        EXPECT_THAT(filed.file(), HasSubstr("spr_button_shift"));
    }
}

TEST(Touch, AMemberThatMakesNoSenseIsAbsent) {
    const std::string blank = encode_layout(*decode_layout("[{}]"));
    EXPECT_THAT(blank, HasSubstr("spr_button_z"));
    for (const std::string member :
         {R"("x":"12")", R"("x":-1e999)", R"("y":1e300)", R"("image_xscale":[2])", R"("bk":"edit")",
          R"("bk":1e20)", R"("bk2":"null")", R"("bklock":"yes")", R"("realcolor":-1)",
          R"("balpha":{})", R"("sprite_name":"1e999")", R"("sprite_name":3)"}) {
        // Only the bad member is dropped: the button still decodes, and comes out just like one
        // with no members at all. The text "12", for one, isn't taken for the number 12.
        EXPECT_EQ(encode_layout(decode_layout("[{" + member + "}]").value()), blank) << member;
    }
}

TEST(Touch, TheConsoleKnowsOnlyPanic) {
    const std::pair<std::string, bool> lines[] = {
        {"  PANIC now ", true}, {"help;panic", true}, {"help; panic", false}, {";", false}};
    // Case, leading spaces and further words don't matter to the first command. After a semicolon
    // the next command has to follow directly, so a space there hides it.
    for (const auto& [line, panics] : lines) {
        Touchscreen game;
        game.add("debug").touch(centre).enter(line);
        EXPECT_EQ(game.world.global.panic, panics) << line;
    }

    for (const std::string entry : {"BIND PANIC", "bindpanic", "bind"}) {
        // The button is added in one game and touched in another, so its command has to come
        // through the layout file.
        Touchscreen restarted(Touchscreen().add(entry).world.storage);
        EXPECT_EQ(restarted.touch(centre).world.global.panic, entry == "BIND PANIC") << entry;
    }
}

}  // namespace
}  // namespace draskel
