// The layout editor's tools, and the little languages of its prompts and of the debug console.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <ranges>

#include "art/touch.hpp"
#include "hud/touch_button.hpp"

namespace draskel {

namespace {

constexpr auto add_title =
    "Choose button ( up, down, left, right, up+left, up+right, down+left, down+right, shift, z, x, "
    "c, shift_dash_lock, escape, shoot, debug, bind <value> )";
constexpr auto load_title = R"(load buttons: load, default, [{"x": 928.0,...}])";
constexpr auto edit_title =
    "edit selected button(color <red green blue>, sprite <sprite name>, scale <int / float>, "
    "alpha <int / float>, image_speed <int / float>, framenumber <int>, gridsize <int / float>)";

std::string lower_case(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& letter : lower) letter = std::tolower(static_cast<unsigned char>(letter));
    return lower;
}

// Two separators in a row have an empty piece between them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    // The pieces are views into the text and last only as long as it does.
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

// A line of the edit prompt: a keyword, then values.
class EditCommand {
public:
    // The keyword is compared in lower case, but the words keep their own case and point into the
    // caller's text, which must outlive the command.
    explicit EditCommand(std::string_view text)
        : lower_(lower_case(text)), words_(split(text, ' ')) {}

    // Only the beginning is compared, so a longer word that starts with the keyword matches as
    // well, while a leading blank prevents a match.
    bool is(std::string_view keyword) const { return lower_.starts_with(keyword); }

    std::optional<std::string_view> word(std::size_t index) const {
        if (index >= words_.size()) return std::nullopt;
        return words_[index];
    }
    std::optional<Real> number(std::size_t index) const {
        const std::string_view digits = word(index).value_or("");
        double value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        const bool fits = std::abs(value) <= largest_layout_number;
        // The whole word has to be a number: "12px" stops early and an empty or missing word
        // doesn't parse. Infinity and NaN fail the size test, so neither gets into a layout.
        if (error != std::errc{} || end != digits.end() || !fits) return std::nullopt;
        return value;
    }
    std::optional<Colour> colour() const {
        const auto red = number(1), green = number(2), blue = number(3);
        // All three values are needed, or the button keeps its colour. Each is limited and rounded
        // down, so "color 300 12.7 -5" gives 255, 12 and 0.
        if (!red || !green || !blue) return std::nullopt;
        const auto byte = [](Real value) { return std::uint8_t(floor(clamp(value, 0, 255))); };
        return Colour{byte(*red), byte(*green), byte(*blue)};
    }

private:
    std::string lower_;
    std::vector<std::string_view> words_;
};

void edit_button(obj_virtual_controller& button, const EditCommand& command) {
    if (command.is("color")) button.realcolor = command.colour().value_or(button.realcolor);
    if (command.is("sprite") && command.word(1)) button.show(button_sprite(*command.word(1)));

    // The remaining edits share a single number. Without a valid one, nothing below changes.
    const std::optional<Real> value = command.number(1);
    if (!value) return;
    if (command.is("scale")) button.image_xscale = button.image_yscale = *value;
    // Both are set, because rest returns alpha to myusualalpha and the record stores the latter.
    if (command.is("alpha")) button.alpha = button.myusualalpha = *value;
    if (command.is("image_speed")) button.frame_speed = *value;
    if (command.is("framenumber")) button.frame = *value;
}

obj_virtual_controller* selected_button(const World& world) {
    return world.find<obj_virtual_controller>(world.global.selectedvbutton);
}

std::optional<Layout> layout_named(World& world, std::string_view text) {
    // With no file, "load" falls through to decode_layout, which finds no layout in the word, and
    // virtual_key_load then says that nothing has been saved.
    const bool asks_for_file = text == "load" && world.storage.exists(layout_file);
    if (text.empty() || asks_for_file) return read_layout_file(world.storage);
    if (text == "default") return default_layout();
    return decode_layout(text);
}

Layout savable_layout(World& world) {
    Layout layout;
    for (const auto& button : world.all<obj_virtual_controller>()) {
        if (button.savable()) layout.push_back(button.record());
    }
    return layout;
}

void docommand(World& world, std::string_view piece) {
    // The match is by beginning and ignores case, so "Panic now" works too. Any other command is
    // silently ignored.
    if (lower_case(piece).starts_with("panic")) world.global.panic = true;
}

}  // namespace

void virtual_key_load(World& world, std::string_view text) {
    // The new layout is complete before a single button is removed, so a text that fails leaves
    // the present buttons in place.
    const std::optional<Layout> layout = layout_named(world, text);
    if (!layout) {
        world.dialogs.message(text == "load" ? "No layout has been saved yet."
                                             : "That is not a button layout. Nothing was changed.");
        return;
    }
    for (auto& button : world.all<obj_virtual_controller>()) {
        if (button.savable()) world.remove(button);
    }
    for (const ButtonRecord& record : std::views::reverse(*layout)) createvbutton(world, record);
}

void virtual_key_save(World& world, bool to_clipboard) {
    const Layout layout = savable_layout(world);
    if (!to_clipboard) return write_layout_file(world.storage, layout);

    const std::string code = encode_layout(layout);
    // The prompt only displays the code. Its id isn't kept, so no button takes up the answer.
    world.dialogs.prompt("Controls Save Code: ", code);
    world.dialogs.set_clipboard(code);
}

void use_tool(World& world, obj_virtual_controller& tool) {
    Dialogs& dialogs = world.dialogs;
    // std::get throws when the keycode isn't a Job. tap calls this only for tools, which always
    // have one; the edit tool is dealt with in tap and never gets here.
    switch (std::get<Job>(tool.keycode)) {
        case Job::addbutton: tool.prompt_id = dialogs.prompt(add_title, tool.last_entry); break;
        case Job::color: tool.prompt_id = dialogs.prompt(edit_title, tool.last_entry); break;
        case Job::load: {
            const std::string& copied = dialogs.clipboard();
            // A copied layout begins with a bracket, so it is offered as the answer; other
            // clipboard text is left out.
            tool.prompt_id = dialogs.prompt(load_title, copied.starts_with('[') ? copied : "");
            break;
        }
        case Job::save: virtual_key_save(world, /*to_clipboard=*/true); break;
        case Job::remove:
            // There may be no selection, or the selected button may be gone, and then nothing is
            // removed.
            if (Instance* selected = selected_button(world)) world.remove(*selected);
            break;
        case Job::grid:
            world.global.vkeysgridmode = !world.global.vkeysgridmode;
            tool.show(world.global.vkeysgridmode ? tool.spr_pressed : tool.mysprite);
            break;
        default: break;
    }
}

void add_button(World& world, std::string_view entry) {
    const std::string lower = lower_case(entry);
    ButtonRecord record = named_button(lower);
    if (lower.starts_with("bind")) {
        // The command comes from the entry as typed, since lower has lost its case. The limit is
        // for "bind" alone: 5 is past its 4 letters, and substr would throw, so the command is
        // empty instead.
        const std::string command(entry.substr(std::min(entry.size(), std::strlen("bind "))));
        record = {.keycode = Job::bind, .keycode2 = command, .sprite = spr_button_debug};
    }
    record.x = screen_width / 2;
    record.y = screen_height / 2;

    // A layout that the next start would refuse to read is not made in the first place.
    Layout layout = savable_layout(world);
    // This copy serves only as a trial; the button itself is made at the end, once the whole
    // layout has been encoded and read back.
    layout.push_back(record);
    if (!decode_layout(encode_layout(layout))) {
        world.dialogs.message("There is no room for another button.");
        return;
    }
    if (const auto* command = std::get_if<std::string>(&record.keycode2)) {
        world.dialogs.message(*command);
    }
    // The shoot action is bound to the key that this button presses, so that the two agree.
    if (lower == "shoot") world.global.bindings[Action::shoot].key = std::get<int>(record.keycode);
    createvbutton(world, record);
}

void processedit(World& world, std::string_view text) {
    const EditCommand command(text);
    // The grid belongs to no button, so it is handled before a selection is asked for.
    if (command.is("gridsize")) {
        // A size below 1 becomes 1, because snapped divides by it.
        if (const auto size = command.number(1)) world.global.vkeysgrid_size = max(*size, 1);
    } else if (obj_virtual_controller* button = selected_button(world)) {
        edit_button(*button, command);
    } else {
        world.dialogs.message("A button is not selected.");
    }
}

// Only the line's start is trimmed: a piece that begins with a blank is no command.
void processcommand(World& world, std::string_view line) {
    // For a line of blanks the search returns npos, which is cut to the line's length, so the line
    // becomes empty and no command runs.
    line.remove_prefix(std::min(line.find_first_not_of(" \t\r\n"), line.size()));
    for (const std::string_view piece : split(line, ';')) docommand(world, piece);
}

}  // namespace draskel
