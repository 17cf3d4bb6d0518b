/*
 * Checks that recordings play as they are written, that writing one gives back the text it was
 * read from, and that a fault is reported with its file and line. A line holds a number of steps
 * and what is down during them, and edges arise where one line's hands differ from those of the
 * line before.
 */
#include "engine/recording.hpp"

#include <gmock/gmock.h>

namespace draskel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Recording, PlaysWithEdgesBetweenLines) {
    std::vector<Input> steps;
    parse_recording("2 right z # hop\n\n1 right touch2=5,6\r\n2 type=\"a #b\"")
        .play([&](const Input& input) { steps.push_back(input); });

    // Two, one and two steps make five, as the comment and the blank line add none. Typed text
    // comes in the first step of its line only.
    ASSERT_EQ(steps.size(), 5);
    EXPECT_EQ(steps[0].keys['Z'], (Switch{.held = true, .pressed = true}));
    EXPECT_EQ(steps[1].keys['Z'], Switch{.held = true});
    EXPECT_EQ(steps[2].keys['Z'], Switch{.released = true});
    EXPECT_EQ(steps[2].keys[key::right], Switch{.held = true});
    EXPECT_TRUE(steps[3].pointers[1].released);
    EXPECT_EQ(steps[3].pointers[1].at.y, 6) << "a finger lifts where it last was";
    EXPECT_EQ(steps[3].typed, "a #b");
    EXPECT_EQ(steps[4].typed, "");
}

TEST(Recording, WritesWhatItRead) {
    const std::string text = R"(seed 18446744073709551615
room entrance_1 B
27 shift right 7 z key116
10
5 pad1.face1 pad1.right pad2.stick=-1,0.55
3 touch1=480,270.5 touch8=0,0
1 type="say \"hi\"\b\\" clipboard=""
1 type="say \"hi\"\b\\" clipboard=""
)";
    EXPECT_EQ(to_text(parse_recording(text)), text);
    // Neighbouring lines with the same hands merge into one, but the two equal lines that type
    // above stay apart, since merging them would type the text once.
    EXPECT_EQ(to_text(parse_recording("1 z\n2 z\n1")), "3 z\n1\n");
}

TEST(Recording, NamesTheLineAtFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"right", "'right' is not a number of steps"},
        {"0 z", "'0' is not a number of steps"},
        {"99999999999", "is not a number of steps"},
        {"3 rihgt", "'rihgt' is no key"},
        {"3 key256", "'256' is not a key code"},
        {"3 pad3.start", "'3' is not a device"},
        {"3 pad1.fire", "'fire' is no gamepad button"},
        {"3 pad1.stick=nan,0", "'nan' is not a number"},
        {"3 touch1", "is not of the form x,y"},
        {"1 type=\"oops", "lacks its closing quote"},
        {"1 type=\"\\", "is no escape"},
        {"seed 4", "must come before the first step"},
    };
    for (const auto& [line, cause] : cases) {
        const std::string text = "# a run\n1 z\n" + line;
        EXPECT_THAT([&] { parse_recording(text, "a.run"); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(testing::StartsWith("a.run:3: "), HasSubstr(cause))));
    }
    EXPECT_THROW(load_recording("no such file"), std::runtime_error);
    EXPECT_THROW(load_recording("."), std::runtime_error);
}

}  // namespace
}  // namespace draskel
