/*
 * Runs a queue of modal messages and text prompts, of which only the front one takes input and is
 * drawn. step() first lets a prompt edit its text, then looks for a confirming or cancelling
 * press, and hands back an answer when a prompt closes. Typed and pasted text both pass through
 * Dialog::type(), which keeps control characters out. The drawing helpers share fixed boxes with
 * the tap tests, so a button is hit where it is shown.
 */
#include "engine/dialogs.hpp"

#include <algorithm>
#include <utility>

#include "engine/canvas.hpp"

namespace draskel {

namespace {

constexpr Colour plum = Colour::hex(0x2a1b33);
constexpr Colour light_plum = Colour::hex(0x4d3560);
constexpr Colour mauve = Colour::hex(0x7a5c8f);
constexpr Colour cream = Colour::hex(0xfff3dc);
constexpr Colour tomato = Colour::hex(0xe5483c);

// The buttons stay put for fingers, and the panel grows upwards to hold its title.
constexpr int margin = 24;
constexpr Box field{164, 278, 796, 322};
constexpr Box ok_button{656, 342, 796, 390};
constexpr Box cancel_button{500, 342, 640, 390};
constexpr int field_padding = 10;
// The title gets as many whole lines as fit in this: with a font 20 pixels high and a gap of 4,
// 220 / 24 gives 9 lines.
constexpr int title_height = 220;
constexpr int line_gap = 4;
constexpr int blink_steps = 30;

constexpr std::size_t longest_text = 1 << 20;

// In UTF-8, the bytes after the first of a character have 10 as their top bits.
bool continues_character(char byte) { return (byte & 0xc0) == 0x80; }

bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

// Removes a whole character, not a byte: for the two bytes C3 A9, the loop drops A9 and the last
// line drops C3. Empty text is left alone.
void erase_last_character(std::string& text) {
    while (!text.empty() && continues_character(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

bool tapped(const Input& input, const Box& box) {
    // Only the step of the press counts, so a finger left resting on a button doesn't also answer
    // the next dialog.
    return std::ranges::any_of(input.pointers, [&](const Pointer& finger) {
        return finger.pressed && box.contains(finger.at.x, finger.at.y);
    });
}

bool shortcut(const Input& input, char letter) {
    const Switch control = input.keys[key::control];
    // Control may come up in the very step in which the letter goes down, and the shortcut still
    // counts.
    return (control.held || control.released) && input.keys[letter].pressed;
}

// One glyph for each character, with a question mark for those that the font lacks.
std::string printable(Sprite font, std::string_view text) {
    std::string shown;
    for (const char byte : text) {
        // Each character is judged by its first byte alone, so the result has one byte per
        // character. tail() and wrap() can then cut it anywhere without splitting one.
        if (continues_character(byte)) continue;
        const bool blank = byte == ' ' || is_control(byte);
        shown += blank ? ' ' : font->glyphs.find(byte) != std::string_view::npos ? byte : '?';
    }
    return shown;
}

// Breaks at blanks, or within a word that is longer than a line. What doesn't fit is left out.
std::vector<std::string> wrap(Sprite font, std::string_view text, int width, int most_lines) {
    std::vector<std::string> lines;
    while (!text.empty() && std::ssize(lines) < most_lines) {
        // Starting at 1 takes at least one character on each pass, so the loop ends even if a
        // single glyph is wider than the line.
        std::size_t end = 1;
        while (end < text.size() && text_width(font, text.substr(0, end + 1)) <= width) ++end;
        // The search includes the character just past the fit, so a blank there ends the line
        // instead of starting the next. With room for three characters, "one two" gives "one " and
        // "two". The last stretch of text is not broken.
        if (const std::size_t blank = text.rfind(' ', end);
            end < text.size() && blank != std::string_view::npos) {
            end = blank + 1;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// As much of the text's end as fits.
std::string tail(Sprite font, std::string_view text, int width) {
    // Looking at no more bytes than the width has pixels keeps a very long text from being
    // measured whole at each drawing. The cut may fall inside a character, whose remaining bytes
    // printable() skips.
    const std::size_t more_than_fits = std::min<std::size_t>(text.size(), width);
    std::string shown = printable(font, text.substr(text.size() - more_than_fits));
    while (text_width(font, shown) > width) shown.erase(0, 1);
    return shown;
}

// A box with its corners clipped.
void draw_plate(Canvas& canvas, const Box& box, Colour colour) {
    canvas.rectangle({box.left + 2, box.top, box.right - 2, box.bottom}, colour);
    canvas.rectangle({box.left, box.top + 2, box.right, box.bottom - 2}, colour);
}

int centred_line(Sprite font, const Box& box) {
    return box.top + (box.height() - font.bounds().height()) / 2;
}

void draw_panel(Canvas& canvas, Sprite font, std::string_view title, int title_bottom) {
    const int line_height = font.bounds().height() + line_gap;
    const auto lines =
        wrap(font, printable(font, title), field.width(), title_height / line_height);
    // The title grows upwards from a fixed bottom: three lines of 24 pixels above 266 start at
    // 194.
    int y = title_bottom - static_cast<int>(lines.size()) * line_height;

    const Box panel = Box{field.left, y, field.right, ok_button.bottom}.grown(margin);
    // The largest plate is drawn first and the smaller ones over it, which leaves a plum rim of 2
    // pixels around a cream one of 3.
    draw_plate(canvas, panel.grown(5), plum);
    draw_plate(canvas, panel.grown(3), cream);
    draw_plate(canvas, panel, light_plum);
    for (const std::string& line : lines) {
        canvas.text(font, line, field.left, y, {.colour = cream});
        y += line_height;
    }
}

void draw_field(Canvas& canvas, Sprite font, std::string_view text, bool selected, bool caret) {
    const Box inside = field.grown(-field_padding);
    const std::string shown = tail(font, text, inside.width());
    const int end = inside.left + text_width(font, shown);

    draw_plate(canvas, field, plum);
    if (selected)
        canvas.rectangle(Box{inside.left, inside.top, end, inside.bottom}.grown(3), mauve);
    canvas.text(font, shown, inside.left, centred_line(font, field), {.colour = cream});
    if (caret) canvas.rectangle({end + 2, inside.top, end + 4, inside.bottom}, cream);
}

void draw_button(Canvas& canvas, Sprite font, const Box& box, std::string_view label, Colour face) {
    draw_plate(canvas, box, plum);
    // The face stops 5 pixels short of the bottom but 2 short of the other sides, so the button
    // shows a thicker lower edge.
    draw_plate(canvas, {box.left + 2, box.top + 2, box.right - 2, box.bottom - 5}, face);
    canvas.text(font, label, (box.left + box.right) / 2, centred_line(font, box) - 1,
                {.align = Align::centre, .colour = cream});
}

}  // namespace

Prompt Dialogs::prompt(std::string title, std::string text) {
    // Text given in advance starts out selected, so the first character typed replaces it.
    const bool selected = !text.empty();
    queue_.push_back({Prompt{++prompts_made_}, std::move(title), std::move(text), selected});
    return queue_.back().prompt;
}

// Prompt::none marks a message, which wants_text() tests for. Its text is stored as the title and
// has no field.
void Dialogs::message(std::string text) { queue_.push_back({Prompt::none, std::move(text)}); }

const std::string& Dialogs::clipboard() const { return clipboard_; }

void Dialogs::set_clipboard(std::string text) {
    clipboard_ = std::move(text);
    clipboard_is_new_ = true;
}

std::optional<std::string> Dialogs::take_new_clipboard() {
    // Reading clears the mark, so each change is handed over once. Text that arrives with the
    // input never sets it, and so isn't sent back out.
    if (!std::exchange(clipboard_is_new_, false)) return std::nullopt;
    return clipboard_;
}

// Still true after the last dialog closes, until the next step(), so the press that closed it can
// be kept from the game.
bool Dialogs::open() const { return !queue_.empty() || just_closed_; }

bool Dialogs::wants_text() const { return !queue_.empty() && queue_[0].prompt != Prompt::none; }

std::optional<PromptAnswer> Dialogs::step(const Input& input) {
    just_closed_ = false;
    // The clipboard is kept up to date even when no dialog is open.
    if (input.clipboard) clipboard_ = *input.clipboard;
    if (queue_.empty()) return std::nullopt;

    const bool is_prompt = wants_text();
    // Editing comes before the closing tests, so characters typed in the same step as Enter are
    // part of the answer.
    if (is_prompt) edit(queue_[0], input);

    const bool confirmed = input.keys[key::enter].pressed || tapped(input, ok_button);
    const bool cancelled =
        input.keys[key::escape].pressed || (is_prompt && tapped(input, cancel_button));
    // If both happen in one step, confirming wins. A message has no cancel button, but Escape
    // closes it too.
    if (!confirmed && !cancelled) return std::nullopt;

    // The text is moved out before the entry is erased. A cancelled prompt also returns its text,
    // so callers must look at the confirmed flag.
    PromptAnswer answer{queue_[0].prompt, confirmed, std::move(queue_[0].text)};
    queue_.erase(queue_.begin());
    just_closed_ = true;
    if (!is_prompt) return std::nullopt;
    return answer;
}

void Dialogs::edit(Dialog& dialog, const Input& input) {
    ++dialog.age;
    dialog.type(input.typed);
    if (shortcut(input, 'V')) dialog.paste(clipboard_);
    // Copies the whole text, whether or not it is selected.
    if (shortcut(input, 'C')) set_clipboard(dialog.text);
    if (shortcut(input, 'A')) dialog.selected = !dialog.text.empty();
    if (input.keys[key::right].pressed || tapped(input, field)) dialog.selected = false;
}

void Dialogs::Dialog::type(std::string_view typed) {
    for (const char byte : typed) {
        if (is_control(byte) && byte != '\b') continue;
        // The first accepted byte clears a selected text. If that byte is a backspace, nothing is
        // left for it to erase, so it deletes just the selection.
        if (std::exchange(selected, false)) text.clear();
        // Restarting the age keeps the caret visible while someone types.
        age = 0;
        if (byte == '\b') {
            erase_last_character(text);
        } else if (text.size() < longest_text || continues_character(byte)) {
            text += byte;
        }
    }
}

void Dialogs::Dialog::paste(std::string_view pasted) {
    // Line breaks at the end are dropped, so "ab\r\n" becomes "ab". If there is nothing else, npos
    // + 1 wraps to 0 and the line is empty, which leaves a selection untouched.
    std::string line(pasted.substr(0, pasted.find_last_not_of("\r\n") + 1));
    // Inner breaks become blanks, and so do pasted backspaces, which type() would otherwise obey.
    std::ranges::replace_if(line, is_control, ' ');
    type(line);
}

void Dialogs::draw(Canvas& canvas, Sprite font) const {
    if (queue_.empty() || !font) return;
    const Dialog& dialog = queue_[0];
    const bool is_prompt = wants_text();

    canvas.cover(plum, 0.6);
    // The title ends 12 pixels above whatever comes below it: the field in a prompt, the button in
    // a message.
    draw_panel(canvas, font, dialog.title, (is_prompt ? field.top : ok_button.top) - margin / 2);
    draw_button(canvas, font, ok_button, "OK", tomato);
    if (!is_prompt) return;
    draw_button(canvas, font, cancel_button, "Cancel", mauve);
    // The caret shows for ages 0 to 29, is gone for 30 to 59, and so on. A selected text has none.
    const bool caret = !dialog.selected && dialog.age / blink_steps % 2 == 0;
    draw_field(canvas, font, dialog.text, dialog.selected, caret);
}

}  // namespace draskel
