/*
 * Turns small text maps into rooms and checks what comes out of them: the boxes of the instances,
 * the positions of single things, the arrival points of passages and the messages for faulty
 * files. Some tests play the map through a Playtest, others read the plan that a library of drafts
 * gives for it. Cells are 32 wide and high, so expected coordinates can be worked out from a
 * sign's column and row. The last tests look at the library itself, and at what its copies have in
 * common.
 */
#include <thread>

#include "rooms/fixture.hpp"

namespace draskel {

// The test library finds this by argument-dependent lookup, so it has to stand in the namespace of
// Box and not in the unnamed one below. It is what makes a failed comparison print coordinates.
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.left << ',' << box.top << ' ' << box.right << ',' << box.bottom;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Box> boxes(const Playtest& game, Kind kind) {
    std::vector<Box> found;
    for (const Instance& instance : game.world.all(kind)) {
        // Asking the world for a kind can also give instances of kinds derived from it, so those
        // with another kind of their own are left out.
        if (instance.kind == kind) found.push_back(instance.bbox());
    }
    return found;
}

TEST(Layout, NeighboursBecomeFewStretchedInstances) {
    const Playtest game(R"(
        A=T=.XX.X.
        ..H..XX...
        ..H...<<<.
        ##########
        ##########)");
    // Two full rows of ten signs, from row 3 on, become one instance of 320 by 64.
    EXPECT_THAT(boxes(game, Kind::obj_solid), ElementsAre(Box{0, 96, 320, 160}));
    // The T in row 0 stays an instance of its own, while the two H signs below it join into one.
    EXPECT_THAT(boxes(game, Kind::obj_ladder),
                ElementsAre(Box{64, 0, 96, 32}, Box{64, 32, 96, 96}));
    // Four X signs in a square give a single block of 64 by 64, and so does the lone X at column
    // 8, whose cell is the block's top left corner.
    EXPECT_THAT(boxes(game, Kind::obj_destroyable3),
                ElementsAre(Box{160, 0, 224, 64}, Box{256, 0, 320, 64}));

    std::vector<std::string_view> belt;
    for (const Instance& rail : game.world.all(Kind::obj_railh)) belt.push_back(rail.sprite.name());
    EXPECT_THAT(belt, ElementsAre("spr_railhleft", "spr_railh", "spr_railhright"));
}

TEST(Layout, StepsOfOneGradientJoinOnlyOverSolidGround) {
    const Playtest game(R"(
        A...//\.../
        ..//###\./.
        ./######\\.
        ###########)");
    // The two // steps climb at the same rate over solid ground and join into 64,0 to 192,64. The
    // / at columns 10 and 9 have air beneath them and stay apart, and the steeper / at column 1
    // does not join the // above it.
    EXPECT_THAT(boxes(game, Kind::obj_slope),
                ElementsAre(Box{64, 0, 192, 64}, Box{192, 0, 256, 64}, Box{320, 0, 352, 32},
                            Box{288, 32, 320, 64}, Box{32, 64, 64, 96}, Box{256, 64, 320, 96}));
}

TEST(Layout, ThingsSitInTheirCellsByTheirMasks) {
    const auto plan = draft(R"(
        .....
        ..O..
        e..d.
        #####)",
                            R"(
        legend.e = "obj_cheeseslime"
        legend.d = { kind = "obj_door", to = "hub_room1" }
        place = [{ kind = "obj_forknight", x = 7, y = 9.5 }, { kind = "obj_forknight", cell = [4, 2] }])");
    const auto at = [&](int index) {
        return std::pair(plan->placements[index].x, plan->placements[index].y);
    };
    // Placements come in the map's reading order, so O is 0, e is 1 and the door is 2; the ground
    // is 3 and the place entries follow from 4. O is in column 2 and row 1, whose centre is 80,48.
    EXPECT_NEAR(at(0).first.value(), 80, 2);
    EXPECT_NEAR(at(0).second.value(), 48, 2);
    EXPECT_EQ(at(1), std::pair(Real(16), Real(96 - 46)));
    EXPECT_EQ(at(2).second, 0);
    // A place given by x and y is taken as written, while one given by a cell is seated like a
    // sign: column 4 gives 4 * 32 + 16 = 144, and the floor at 96 gives 96 - 46.
    EXPECT_EQ(at(4), std::pair(Real(7), Real(9.5)));
    EXPECT_EQ(at(5), std::pair(Real(144), Real(96 - 46)));
}

// Two rooms of the same map, so that each passage comes out at its own twin.
TEST(Layout, PassagesDeliverThePlayerAtTheirMarkers) {
    const auto legend = [](std::string to) {
        std::string text;
        for (const char* sign :
             {"1 = { marker = 'B', kind = 'obj_door'", "2 = { marker = 'C', kind = 'obj_hallway'",
              "3 = { marker = 'D', kind = 'obj_boxofpizza'",
              "4 = { marker = 'D', kind = 'obj_boxofpizza', yscale = -1",
              "5 = { marker = 'E', kind = 'obj_pitfall'"}) {
            text += std::string("legend.") + sign + ", to = '" + to + "' }\n";
        }
        return text;
    };
    struct Case {
        const char *from, *to;
        int key;
        Point arrival;
    };
    // In the first case the door at column 2 of the second room has its centre at 2 * 32 + 16 =
    // 80, and the floor below it is at 96, which puts the player at 96 - 46 = 50.
    const Case cases[] = {
        {"...\n...\n...\n.1.\n###", "....\n....\n..1.\n####", pad::up, {80, 50}},
        {"...2\n...2\nA..2\n####", "2.....\n2.....\n######", pad::right, {100, 18}},
        {"2...\n2...\n2..A\n####", ".....2\n.....2\n######", pad::left, {60, 18}},
        {"....\n.A..\n#33#\n####", "#44#\n....\n....\n####", pad::down, {64, 18}},
        {"#..#\n#A.#\n#..#\n#55#", "...\n.E.\n...\n###", pad::down, {48, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const std::string there = legend("entrance_2"), back = legend("entrance_1");
        Playtest game({{Room::entrance_1, c.from, there}, {Room::entrance_2, c.to, back}});
        game.hold(c.key).run_until([&] { return game.world.room() == Room::entrance_2; });
        EXPECT_EQ(game.player().x, c.arrival.x);
        EXPECT_EQ(game.player().y, c.arrival.y);
    }
}

TEST(RoomFile, FaultsNameTheirLineAndCause) {
    struct Case {
        const char *map, *rest, *fault;
    };
    const Case cases[] = {
        {"\n...\n.$.\n", "", "rm_blank.toml:3: the sign '$' in column 1"},
        {"..\n..\n...", "", ":3: this row has 3 cells"},
        {"\n....\n///.", "", ":3: a slope is one or two signs wide"},
        {".", "\nlegend.e = 'obj_nothing'", ":3: there is no kind \"obj_nothing\""},
        {".", "legend.d = { kind = 'obj_door', to = 'attic' }", ":2: there is no room \"attic\""},
        {".", "legend.d = { kind = 'obj_door', marker = 'F' }", ":2: marker must be a letter"},
        {"p", "legend.p = { prop = 'teapot' }", ":2: there is no prop \"teapot\""},
        {".", "[[place]]\nkind = 'obj_solid'\nx = 3", ":2: a place needs either"},
        {".", "[[place]]\nkind = 'obj_solid'\nx = 1e9", ":4: x must be a number from"},
        {".", "legend.e = { kind = 'obj_collect', frame = nan }", ":2: frame must be a number"},
        {".", "size = [2000000000, 540]", ":2: size must be a number from"},
        {".", "theme = 'moon'", ":2: there is no theme"},
        {".", "fence = ['bottom']", ":2: a fence is at"},
        {".", "them = 'entrance'", ":2: unknown key them"},
        {".", "\n\nlegend = [", "rm_blank.toml:4: "},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { draft(c.map, c.rest); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(c.fault)));
    }
    EXPECT_THAT([] { RoomLibrary("no/such/folder", real_content().kinds); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no rooms found in no/such/folder")));
}

TEST(RoomFile, AThemeWithNoMapGivesBackgroundsAlone) {
    Drafts drafts;
    drafts.library->put(Room::rm_blank, "theme = 'entrance'");
    const auto plan = drafts.library->plan(Room::rm_blank);
    EXPECT_FALSE(plan->layers.empty());
    for (const Layer& layer : plan->layers) EXPECT_FALSE(layer.tiles) << layer.name;
}

TEST(RoomLibrary, CopiesShareWhatIsReadButNotWhatIsPut) {
    Drafts first;
    first.library->put(Room::entrance_1, "size = [100, 50]");
    RoomLibrary second = *first.library;
    second.put(Room::rm_blank, "size = [7, 7]");

    std::shared_ptr<const RoomPlan> from_thread;
    std::thread reader([&] { from_thread = second.plan(Room::entrance_1); });
    // Both threads ask for a room that may not have been read yet, through two copies of the
    // library. The pointers are compared, not the contents, so they must have received one and the
    // same plan.
    const auto from_here = first.library->plan(Room::entrance_1);
    // The plan that the thread fetched may be read only after the join.
    reader.join();
    EXPECT_EQ(from_here, from_thread);
    EXPECT_EQ(second.plan(Room::rm_blank)->width, 7);
    EXPECT_NE(first.library->plan(Room::rm_blank)->width, 7);
}

}  // namespace
}  // namespace draskel
