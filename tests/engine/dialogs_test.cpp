/*
 * Plays short recordings into Dialogs and checks the answers, the edited text and the drawn panel.
 * Dialogs queue up and are answered from the front, and only prompts give an answer, so a message
 * is closed without adding one. The fixture's play makes one step for each recorded step and
 * gathers the answers in order.
 */
#include "engine/dialogs.hpp"

#include <gtest/gtest.h>

#include "art/fonts.hpp"
#include "engine/canvas.hpp"
#include "engine/recording.hpp"

namespace draskel {
namespace {

struct DialogsTest : testing::Test {
    Dialogs dialogs;

    std::vector<PromptAnswer> play(std::string_view run) {
        std::vector<PromptAnswer> answers;
        parse_recording(run).play([&](const Input& input) {
            if (auto answer = dialogs.step(input)) answers.push_back(*answer);
        });
        return answers;
    }
};

TEST_F(DialogsTest, EditsItsText) {
    // The old text starts out selected, so typing replaces it, while the right key first drops the
    // selection and appends. A backspace takes a whole character: "caf€" loses the euro sign, then
    // the f, and the t makes "cat".
    const std::pair<std::string, std::string> cases[] = {
        {"1", "old"},
        {"1 type=new", "new"},
        {"1 right\n1 type=er", "older"},
        {R"(1 type="caf€\b\bt")", "cat"},
        {R"(1 type="\b\b\b")", ""},
        {R"(1 clipboard="[1,\n2]\n")"
         "\n1 control v",
         "[1, 2]"},
        {"1 control c\n1 type=b\n1 control v", "bold"},
        {"1 type=a\n1 control a\n1 type=b", "b"},
    };
    for (const auto& [run, text] : cases) {
        dialogs.prompt("Title", "old");
        EXPECT_EQ(play(run + "\n1 enter").at(0).text, text) << run;
    }
    EXPECT_EQ(dialogs.take_new_clipboard(), "old");
    EXPECT_EQ(dialogs.take_new_clipboard(), std::nullopt);
}

TEST_F(DialogsTest, AnswersInTurnByKeyOrFinger) {
    const Prompt first = dialogs.prompt("1", "");
    dialogs.message("2");
    const Prompt third = dialogs.prompt("3", "");
    dialogs.prompt("4", "");

    // Escape cancels the first, enter closes the message, and the two touches confirm the third
    // and cancel the fourth.
    const auto answers = play("5 escape\n5 enter\n5 touch3=720,360\n1 touch1=560,360");
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0].prompt, first);
    EXPECT_FALSE(answers[0].confirmed);
    EXPECT_EQ(answers[1].prompt, third);
    EXPECT_TRUE(answers[1].confirmed);
    EXPECT_FALSE(answers[2].confirmed);

    EXPECT_TRUE(dialogs.open()) << "the closing touch is not the game's";
    play("1");
    EXPECT_FALSE(dialogs.open());
}

TEST_F(DialogsTest, LongTextsStayInThePanelAndShowTheirEnd) {
    dialogs.prompt(std::string(5000, 'W'), std::string(100000, 'i') + "Q");
    std::vector<DrawCommand> drawn;
    Presentation presentation;
    Canvas canvas(drawn, presentation, Box{}.grown(100000));
    dialogs.draw(canvas, font_plain);

    std::string shown;
    for (const DrawCommand& command : drawn) {
        const auto* glyph = std::get_if<DrawSprite>(&command);
        if (!glyph) continue;
        // The canvas shifts its drawings by 100000, which is taken off again to compare with the
        // panel.
        EXPECT_TRUE((Box{160, 0, 800, 400}).contains(glyph->x - 100000, glyph->y - 100000));
        shown += font_plain->glyphs[glyph->frame];
    }
    EXPECT_TRUE(shown.ends_with("iiQ"));
}

}  // namespace
}  // namespace draskel
