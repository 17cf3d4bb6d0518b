// Text prompts and message boxes, drawn over the game and answered some steps later.
#pragma once

#include <optional>
#include <string>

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
    Prompt prompt(std::string title, std::string text);
    void message(std::string text);

    const std::string& clipboard() const;
    void set_clipboard(std::string text);

    // For the stage.
    bool open() const;
    bool wants_text() const;
    std::optional<PromptAnswer> step(const Input& input);
    std::optional<std::string> take_new_clipboard();
    void draw(Canvas& canvas, Sprite font) const;
};

}  // namespace draskel
