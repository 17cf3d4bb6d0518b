// Text prompts and message boxes, drawn over the game and answered some steps later.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/sprite.hpp"

namespace draskel {

class Canvas;

enum class Prompt : unsigned { none = 0 };

struct PromptAnswer {
    Prompt prompt;
    bool confirmed;
    std::string text;
};

class Dialogs {
public:
    // The text starts out selected, so that typing replaces it.
    Prompt prompt(std::string title, std::string text);
    void message(std::string text);

    const std::string& clipboard() const;
    void set_clipboard(std::string text);

    // For the stage, which calls `step` every step. A dialog counts as open all through the step
    // that closes it.
    bool open() const;
    bool wants_text() const;
    std::optional<PromptAnswer> step(const Input& input);
    std::optional<std::string> take_new_clipboard();
    void draw(Canvas& canvas, Sprite font) const;

private:
    struct Dialog {
        Prompt prompt;  // none for a message box
        std::string title;
        std::string text;
        bool selected = false;
        int age = 0;  // steps since it was shown or edited, for the caret's blink

        void type(std::string_view typed);
        void paste(std::string_view pasted);
    };

    void edit(Dialog& dialog, const Input& input);

    std::vector<Dialog> queue_;  // the first one shows
    unsigned prompts_made_ = 0;
    bool just_closed_ = false;
    std::string clipboard_;
    bool clipboard_is_new_ = false;
};

}  // namespace draskel
