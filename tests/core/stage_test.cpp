// The engine's promises, shown with a little game of probes that write down what happens to them.
#include <gmock/gmock.h>

#include <map>

#include "art/fonts.hpp"
#include "engine/canvas.hpp"
#include "engine/content.hpp"
#include "engine/field_reader.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Kind probe = Kind::obj_collect, lasting = Kind::obj_controller;
constexpr Kind wall = Kind::obj_solid, brick = Kind::obj_destroyable;
constexpr Room first_room = Room::Loadiingroom, hall = Room::hub_room1, yard = Room::entrance_1;

// The diary lives in the world, so each copy keeps its own.
std::string take_diary(World& world) { return std::exchange(world.global.progress, ""); }

// Every hook but prepare writes the instance's name, a dot and a word for the event, so one string
// shows who was called and in what order.
struct Probe : Instance {
    static constexpr Timer first{0}, second{1};

    std::string name = "p";
    void (*on_step)(World&, Probe&) = nullptr;

    void note(World& world, const char* what) const {
        world.global.progress += name + "." + what + " ";
    }
    void prepare(FieldReader& fields) override { fields.read("name", name); }
    void create(World& world) override { note(world, "create"); }
    void configure(World& world, FieldReader&) override { note(world, "configure"); }
    void game_start(World& world) override { note(world, "game_start"); }
    void room_start(World& world) override { note(world, "room_start"); }
    void room_end(World& world) override { note(world, "room_end"); }
    void destroy(World& world) override { note(world, "destroy"); }
    void animation_end(World& world) override { note(world, "wrap"); }
    void begin_step(World& world) override { note(world, "begin"); }
    void on_timer(World& world, Timer timer) override {
        note(world, timer == first ? "first" : "second");
        // Chains the timers: first set to 2 fires on step 2, and second follows 3 steps later, on
        // step 5.
        if (timer == first) timers.start(second, 3);
    }
    void step(World& world) override {
        note(world, "step");
        // The pointer is emptied before the call, so the work runs once and may itself set new
        // work for the next step.
        if (on_step) std::exchange(on_step, nullptr)(world, *this);
    }
    void contacts(World& world) override { note(world, "contacts"); }
    void outside_room(World& world) override { note(world, "outside"); }
    void end_step(World& world) override { note(world, "end"); }
    void draw(World& world, Canvas&) override { note(world, "draw"); }
    void draw_gui(World& world, Canvas&) override { note(world, "gui"); }
};

struct Plans : RoomSource {
    std::map<Room, RoomPlan> rooms{{first_room, {}}, {hall, {.file = "hall.toml"}}, {yard, {}}};

    bool has(Room room) const override { return rooms.contains(room); }
    std::shared_ptr<const RoomPlan> plan(Room room) const override {
        // A copy, so later edits to the map don't reach a plan already handed out. A room for
        // which has returns false makes at throw.
        return std::make_shared<RoomPlan>(rooms.at(room));
    }
    std::optional<Room> find(std::string_view name) const override { return find_room(name); }
};

struct Stagecraft : testing::Test {
    // Must stay above content, whose initialiser copies this pointer. Both then share one set of
    // rooms, which a test can still fill after the fixture is built.
    std::shared_ptr<Plans> plans = std::make_shared<Plans>();
    Content content{.kinds = KindTable(kind_names()), .rooms = plans};

    Stagecraft() {
        constexpr Box cell{0, 0, 32, 32};
        content.kinds.add(probe, Probe{}, {.mask = cell});
        content.kinds.add(lasting, Probe{}, {.persistent = true});
        content.kinds.add(brick, {.parent = wall, .mask = cell, .fixed = true});
        content.kinds.add(wall, {.mask = cell, .visible = false, .fixed = true});
    }
    void place(Room room, Kind kind, const char* name) {
        plans->rooms[room].placements.push_back({.kind = kind, .fields = {{"name", name}}});
    }
    // The steps, counted from 1, in which the diary mentions something.
    static std::vector<int> steps_with(World& world, const char* what, int steps) {
        std::vector<int> found;
        for (int step = 1; step <= steps; ++step) {
            world.step({});
            // Emptying the diary here ties an entry to its step. Whatever was in it beforehand
            // counts for step 1.
            if (take_diary(world).find(what) != std::string::npos) found.push_back(step);
        }
        return found;
    }
};

TEST_F(Stagecraft, PhasesRunInOrderAndANewcomerJoinsAtTheNextPhase) {
    World world(content);
    auto& old = world.spawn<Probe>(probe, 10, 10);
    old.play(font_digits, font_digits.frames());
    old.timers.start(Probe::second, 1);
    // Carries the 32 pixel wide mask from x = 10 to -40, so it ends at -8, wholly left of the
    // room.
    old.hspeed = -50;
    // The newcomer's create is written as p.create, because its name is set after spawn returns.
    // Made during the step phase, it gets no step this time and starts with contacts.
    old.on_step = [](World& w, Probe&) { w.spawn<Probe>(lasting, 0, 0).name = "new"; };
    // Lower depths are drawn later, so p follows the newcomer though it was made first.
    old.depth = -1;
    take_diary(world);
    world.step({});
    EXPECT_EQ(take_diary(world),
              "p.wrap p.begin p.second p.step p.create p.contacts new.contacts p.outside "
              "p.end new.end new.draw p.draw new.gui p.gui ");
}

TEST_F(Stagecraft, TimersAreExactWhoeverStartsThemAndStandStillWhileDeactivated) {
    World world(content);
    auto& p = world.spawn<Probe>(probe, 0, 0);
    p.timers.start(Probe::first, 2);
    EXPECT_THAT(steps_with(world, "second", 9), ElementsAre(5));

    p.timers.start(Probe::second, 2);
    // The wall is kept active and, being no Probe, writes nothing. The timer stays at 2 through
    // the nine steps and fires on the second step after activate_all.
    world.deactivate_all_but(world.spawn(wall, 0, 0));
    EXPECT_THAT(steps_with(world, "p.", 9), ElementsAre());
    EXPECT_FALSE(world.exists(probe));
    world.activate_all();
    EXPECT_THAT(steps_with(world, "second", 9), ElementsAre(2));
}

TEST_F(Stagecraft, AnAnimationEndsOnTheStepThatDecimalsGiveInEitherDirection) {
    World world(content);
    auto& p = world.spawn<Probe>(probe, 0, 0);
    ASSERT_EQ(font_digits.frames(), 10);
    p.play(font_digits, 0.1);
    // Ten frames at 0.1 take 100 steps. Adding 0.1 a hundred times in binary floating point stays
    // just short of 10, which would put the wrap a step late.
    EXPECT_THAT(steps_with(world, "wrap", 200), ElementsAre(100, 200));
    p.play(font_digits, -0.5);
    // Going back from frame 0, step 1 passes the start and -0.5 becomes 9.5. Twenty steps later it
    // does so again and stands in the last frame.
    EXPECT_THAT(steps_with(world, "wrap", 21), ElementsAre(1, 21));
    EXPECT_TRUE(p.on_last_frame());
}

TEST_F(Stagecraft, ARemovedInstanceIsGoneAtOnceAndIsDestroyedOnce) {
    World world(content);
    // Made first, so it acts first and the victim misses its own step and the phases after it.
    auto& killer = world.spawn<Probe>(lasting, 0, 0);
    const Id victim = world.spawn(probe, 0, 0).id;
    killer.name = "k";
    killer.on_step = [](World& w, Probe&) {
        Instance& doomed = *w.first(probe);
        w.remove(doomed);
        // Does nothing, as the single p.destroy shows. doomed is read once more below, so the
        // object has to outlast its removal for now.
        w.remove(doomed);
        EXPECT_FALSE(w.exists(doomed.id) || w.exists(probe) || w.at_point(5, 5, probe));
    };
    take_diary(world);
    world.step({});
    EXPECT_EQ(take_diary(world), "k.begin p.begin k.step p.destroy k.contacts k.end k.draw k.gui ");
    EXPECT_NE(world.spawn(probe, 0, 0).id, victim);
}

TEST_F(Stagecraft, ARoomIsBuiltInOrderAndOnlyLastingThingsLeaveIt) {
    place(first_room, lasting, "g");
    place(first_room, probe, "a");
    place(hall, probe, "b");
    plans->rooms[hall].placements[0].fields.push_back({"code", "greet"});
    content.instance_codes = {{"greet", [](World& w, Instance&) { w.global.progress += "hi "; }}};
    // The first room's code asks for the hall during construction, so the constructor goes through
    // both rooms. The change waits until game_start and room_start of the first room have run.
    content.room_codes = {{first_room, [](World& w) { w.go_to(hall); }},
                          {hall, [](World& w) { w.global.progress += "code "; }}};
    World world(content);
    // The probe a leaves without a destroy entry; g is carried over and isn't created again.
    EXPECT_EQ(take_diary(world),
              "g.create g.configure a.create a.configure g.game_start a.game_start g.room_start "
              "a.room_start g.room_end a.room_end b.create b.configure hi code g.room_start "
              "b.room_start ");

    // A placed thing is known again on a later visit.
    world.global.saveroom.add(*world.first(probe));
    world.go_to(hall);
    world.step({});
    // This b was built by the second visit and is still recognised, while a spawned probe comes
    // from no placement and isn't.
    EXPECT_TRUE(world.global.saveroom.has(*world.first(probe)));
    EXPECT_FALSE(world.global.saveroom.has(world.spawn(probe, 0, 0)));
}

TEST_F(Stagecraft, OnlyARestartLeadsBackToTheFirstRoom) {
    place(first_room, lasting, "g");
    World world(content);
    world.go_to(hall);
    world.go_to(yard);
    world.step({});
    // first_room has a plan and is refused all the same; the other four have none in Plans.
    for (const Room refused : {first_room, Room::ruin_1, Room{55}, Room{-1}, Room{9999}}) {
        world.go_to(refused);
        world.step({});
        EXPECT_EQ(world.room(), yard);
    }

    world.global.collect = 500;
    world.save().write("Highscore", "ruin", 7);
    world.restart();
    world.step({});
    EXPECT_EQ(world.room(), first_room);
    // There would be two if the old g had survived beside the one the first room places again.
    EXPECT_EQ(world.count(lasting), 1);
    EXPECT_EQ(world.global.collect, 0);
    EXPECT_EQ(world.save().number("Highscore", "ruin", 0), 7);
}

TEST_F(Stagecraft, AFieldThatCannotBeUsedNamesItsFileAndLine) {
    const std::pair<Field, const char*> cases[] = {
        {{"nmae", "x"}, "hall.toml:7: obj_collect has no field nmae"},
        {{"name", 3.0}, "needs a text for name"},
        {{"sprite", "spr_nothing"}, "which is no sprite"},
        {{"code", "nothing"}, "unknown code"},
    };
    for (const auto& [field, complaint] : cases) {
        plans->rooms[hall].placements = {{.kind = probe, .fields = {field}, .line = 7}};
        World world(content);
        world.go_to(hall);
        // The bad field is met when settle carries out the change of room, not in go_to.
        EXPECT_THAT([&] { world.settle(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST_F(Stagecraft, QueriesAgreeWithLookingAtEverythingInTheWorldAndInItsCopy) {
    World world(content);
    Random dice(7);
    for (int round = 0; round < 6; ++round) {
        for (int made = 0; made < 40; ++made) {
            Instance& piece = world.spawn(dice.pick({wall, brick, probe}), dice.whole(-300, 2000),
                                          dice.whole(-300, 900));
            // At 9 and 6 the 32 pixel mask grows to 288 by 192, so a piece reaches far from its
            // own position.
            piece.image_xscale = dice.pick({1, -1, 9, -9});
            piece.image_yscale = dice.pick({1, 6});
        }
        if (round % 2 == 0) world.step({});
        for (Instance& piece : world.all(brick)) {
            if (dice.chance(1, 5)) world.remove(piece);
        }
        const World copy = world;
        for (const World* asked : {static_cast<const World*>(&world), &copy}) {
            for (const Instance& who : asked->all(probe)) {
                std::vector<Instance*> expected;
                for (Instance& piece : asked->all(wall)) {
                    if (piece.touches(who)) expected.push_back(&piece);
                }
                // Addresses are compared, so the copy must answer with its own pieces, in the
                // order in which all lists them.
                ASSERT_EQ(asked->all_meeting(who, wall), expected);
            }
        }
    }
}

TEST_F(Stagecraft, ACopyPlaysOnAlone) {
    // The plan holds this map by shared pointer, so a tile erased in the copy must not vanish from
    // the map the original looks at.
    auto tiles = std::make_shared<TileMap>(1, 1);
    tiles->at(0, 0).sprite = font_digits;
    plans->rooms[first_room].layers = {{.name = "Tiles_1", .tiles = tiles}};
    World world(content);
    const Id id = world.spawn(probe, 5, 5).id;

    World copy = world;
    EXPECT_EQ(copy.random.real(0, 1), world.random.real(0, 1));
    copy.find(id)->hspeed = 3;
    copy.erase_tile("Tiles_1", 5, 5);
    copy.step({});
    EXPECT_EQ(copy.find(id)->x, 8);
    EXPECT_FALSE(copy.layer("Tiles_1")->tiles->at(0, 0).sprite);
    EXPECT_EQ(world.find(id)->x, 5);
    EXPECT_TRUE(world.layer("Tiles_1")->tiles->at(0, 0).sprite);
}

TEST_F(Stagecraft, LayersAndInstancesAreDrawnByDepthAndRepeatsFillTheView) {
    const int period = font_text.bounds().width();
    plans->rooms[first_room].layers = {
        {.depth = -5, .pictures = {{.sprite = font_plain, .x = 520, .y = 20, .frame = 40}}},
        {.depth = 5, .pictures = {{.sprite = font_text, .x = 3, .y = 20, .repeat_x = true}}},
    };
    World world(content);
    world.spawn(brick, 510, 20).sprite = font_digits;
    world.spawn(brick, 10, 20).sprite = font_digits;
    // With the view at 500 the brick at 510 lands on screen at 10, while the one at 10 lies left
    // of the view and isn't drawn.
    world.move_view(500, 0);

    std::vector<DrawSprite> drawn;
    for (const DrawCommand& command : world.step({}).picture.world) {
        drawn.push_back(std::get<DrawSprite>(command));
    }
    ASSERT_GT(drawn.size(), 3U);
    EXPECT_EQ(drawn.back().sprite, font_plain);
    EXPECT_EQ(drawn.end()[-2].sprite, font_digits);
    EXPECT_EQ(drawn.end()[-2].x, 10);
    EXPECT_EQ(drawn.end()[-3].sprite, font_text);
    EXPECT_LT(drawn.front().x, period);
    EXPECT_GT(drawn.end()[-3].x, screen_width - 2 * period);
    // Repeats keep the phase of the placed x = 3: back in room coordinates, the first lies a whole
    // number of periods from it.
    EXPECT_EQ((static_cast<int>(drawn.front().x) + 500) % period, 3);
}

}  // namespace
}  // namespace draskel
