/*
 * Runs the room check on one drafted room with a drafted neighbour and reads the report it gives.
 * Both rooms are written with the same table of signs, which matters because a passage is judged
 * together with the marker it leads to in the other room. One sound room must give an empty list
 * of faults; the faulty ones must give a message that names the place and the cause.
 */
#include "rooms/room_check.hpp"

#include "rooms/fixture.hpp"

namespace draskel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* signs = R"(
    [legend]
    e = "obj_cheeseslime"
    h = "obj_hook"
    n = "obj_hookend"
    d = { kind = "obj_door", to = "entrance_2", marker = "B" }
    w = { kind = "obj_hallway", to = "entrance_2", marker = "C" }
    p = { kind = "obj_pitfall", to = "entrance_2", marker = "D" }
    b = { kind = "obj_boxofpizza", to = "entrance_2", marker = "E" }
    v = { kind = "obj_boxofpizza", to = "entrance_1", marker = "E", yscale = -1 }
    k = { kind = "obj_keydoor", to = "entrance_2", marker = "B" }
    f = { kind = "obj_door", to = "entrance_2", marker = "B", colour = "red" }
    z = { kind = "obj_door", to = "rm_blank", marker = "B", dy = -3 }
    y = { kind = "obj_doorB", dy = -5 })";

constexpr const char* neighbour = R"(
    ###vv#####
    w........#
    w......D.#
    w.d......#
    ##########)";

// Checks entrance_1, whose passages lead to entrance_2.
RoomReport check(const std::string& map, const std::string& other = neighbour,
                 const std::string& keys = "") {
    Drafts drafts;
    // The keys go before the signs because the signs open the [legend] table, and a key written
    // after that header would belong to the table and not to the room.
    drafts.put(Room::entrance_1, map, keys + signs);
    drafts.put(Room::entrance_2, other, signs);
    Content content = real_content();
    content.rooms = drafts.library;
    return check_room(content, Room::entrance_1);
}

TEST(RoomCheck, PassesASoundRoomAndListsWhereItLeads) {
    // The fence closes the three sides where the map is open at its edge. The bottom has no fence
    // and is filled by ground and passages.
    const RoomReport report = check(R"(
        ....................
        .........n..........
        ...h..=T............
        .......H...........w
        .A.d...H..e........w
        ###########pp##bb###)",
                                    neighbour, "fence = ['left', 'top', 'right']\n");
    EXPECT_THAT(report.faults, IsEmpty());
    // Doors, hallways, pits and boxes all lead to the same room, which is listed once.
    EXPECT_THAT(report.leads_to, ElementsAre(Room::entrance_2));
    EXPECT_EQ(report.width, 640);
    EXPECT_EQ(report.height, 192);
}

TEST(RoomCheck, RefusesWithLineAndCause) {
    struct Case {
        const char *map, *other, *fault;
    };
    // These two rooms are good for their passage itself, so that the cases using them vary only
    // the room at the other end.
    const char* by_door = "\n...\n...\n.d.\n###";
    const char* by_hallway = "\n.w\n.w\n##";
    const Case cases[] = {
        {"\n####\n#A.#\n##.#", neighbour, "entrance_1.toml:4: the room is open at column 2"},
        {"\n####\n#A.x\n####", neighbour, ":3: the room is open at column 3"},
        {"\n###\n.e.\n###", neighbour, ":3: obj_cheeseslime is inside a solid"},
        {"\n.H.\n###", neighbour, ":2: obj_ladder has no platform on its top"},
        {"\nn....\n...h.", neighbour, ":3: obj_hook has no obj_hookend"},
        {"\n...\n...\n.z.\n###", neighbour, "obj_door stands on no floor"},
        {"\n...\n...\n.f.\n###", neighbour, ":17: obj_door has no field colour"},
        {by_door, "..\nA.\n##", "marker B of entrance_2, which has 0 of them"},
        {by_door, "..\nBB\n##", "marker B of entrance_2, which has 2 of them"},
        {by_door, "##\nB.\n##", "arriving inside a solid"},
        {by_door, "..\ny.\n##", "arriving just above the floor"},
        {by_hallway, ".....w\n.....w\n######", "arriving outside the room"},
        {by_hallway, "w.....\nw.....\n##....", "arriving with no floor to run on"},
        {by_hallway, "......\nC..p..\n######", "arriving inside a passage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + "\nto\n" + c.other);
        const RoomReport report = check(c.map, c.other);
        // A map this small may break several rules at once, so the fault only has to be among
        // those reported.
        EXPECT_THAT(report.faults, Contains(HasSubstr(c.fault)));
    }
}

TEST(RoomCheck, RefusesAKindThatNobodyHasDefined) {
    Drafts drafts;
    drafts.put(Room::entrance_1, "\n.\no", "");
    const Content bare{.kinds = KindTable(kind_names()), .rooms = drafts.library};
    EXPECT_THAT(check_room(bare, Room::entrance_1).faults,
                Contains("entrance_1.toml:3: obj_collect is not defined"));
}

}  // namespace
}  // namespace draskel
