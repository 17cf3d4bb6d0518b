// Layouts of touch buttons as data: the built-in one, and the JSON of the file and the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sprite.hpp"

namespace draskel {

class Storage;

// What a button does that presses no key. All but the last two are the editor's tools.
enum class Job { edit, addbutton, remove, load, save, color, grid, debug, bind };

std::optional<Job> find_job(std::string_view name);

using FirstCode = std::variant<std::monostate, int, Job>;
using SecondCode = std::variant<std::monostate, int, std::string>;  // the text is a bind's command

// Larger places, scales and frames would overflow the pixel arithmetic.
inline constexpr double largest_layout_number = 100'000;

// Remembers how a layout spelt it, to write it back the same way.
struct Lockable {
    bool on = false;
    bool as_number = false;

    explicit operator bool() const { return on; }
};

struct ButtonRecord {
    FirstCode keycode;
    SecondCode keycode2;
    Sprite sprite;
    Real x, y;
    Real angle;
    Real xscale = 1, yscale = 1;
    Lockable lockable;
    Real frame;
    std::optional<Real> frame_speed;  // the sprite's, unless given
    Colour colour;
    Real alpha = 0.5;
};

using Layout = std::vector<ButtonRecord>;

Layout default_layout();

// The button that an entry of the add-button prompt stands for, in lower case, at the origin.
ButtonRecord named_button(std::string_view entry);

// The sprite of that name, or else the Z button's.
Sprite button_sprite(std::string_view name);

// Nothing for a text that is no array of objects, or is absurdly large or deep. A member that
// makes no sense reads as absent.
std::optional<Layout> decode_layout(std::string_view json);
std::string encode_layout(const Layout& layout);

inline constexpr std::string_view layout_file = "buttonpositions.save";
inline constexpr std::string_view bad_layout_file = "buttonpositions.save.bad";

// The default layout if the file is missing or doesn't decode. One that doesn't is set aside.
Layout read_layout_file(Storage& storage);
void write_layout_file(Storage& storage, const Layout& layout);

}  // namespace draskel
