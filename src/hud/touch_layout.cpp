/*
 * Turns touch-button layouts into JSON text and back, and keeps one layout in a file. Incoming
 * text is screened character by character, parsed, checked to be an array of objects and decoded
 * record by record; the result is then encoded again to see that it still fits the size limit.
 * Reading falls back on the built-in layout when the file doesn't decode. Before a save replaces
 * such a file, a copy of it must have been committed, or else the save is dropped.
 */
#include "hud/touch_layout.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>

#include "art/touch.hpp"
#include "engine/input.hpp"
#include "engine/storage.hpp"

namespace draskel {

namespace {

using Json = nlohmann::json;

// In the order of Job.
constexpr std::array<std::string_view, 9> job_names{"edit",  "addbutton", "delete", "load", "save",
                                                    "color", "grid",      "debug",  "bind"};

// The array and its objects take two levels; the rest is room for members that the decoder
// ignores.
constexpr int deepest_nesting = 8;
constexpr std::size_t most_buttons = 1000;
// 524288 bytes, applied both to the text that comes in and to what its layout would be written
// back as.
constexpr std::size_t longest_json = 1 << 19;
constexpr double largest_colour = 0xffffff;

// All arrows share one sprite, turned in degrees: 0 points up, 90 left, -90 right. Without a
// second code the record holds monostate, which is written as null.
ButtonRecord arrow(Real angle, int code, SecondCode second = {}) {
    return {.keycode = code,
            .keycode2 = std::move(second),
            .sprite = spr_virtual_controller,
            .angle = angle};
}

// A letter key is its upper-case character held as an int, so 'X' is saved as 88.
ButtonRecord round_button(FirstCode code, Sprite sprite) {
    return {.keycode = code, .sprite = sprite, .xscale = 1.5, .yscale = 1.5};
}

ButtonRecord placed(Real x, Real y, ButtonRecord button) {
    button.x = x;
    button.y = y;
    return button;
}

// A diagonal may be written "up left", "upleft" or "up+left".
bool spells(std::string_view entry, std::string_view first, std::string_view second) {
    // "up left" loses "up", then one separator, and "left" is compared. Two spaces would leave "
    // left" and fail, and "up" alone leaves an empty text that matches no second word.
    if (!entry.starts_with(first)) return false;
    entry.remove_prefix(first.size());
    if (entry.starts_with(' ') || entry.starts_with('+')) entry.remove_prefix(1);
    return entry == second;
}

// The members of one record.
class Members {
public:
    // Keeps a reference, so the JSON object must outlive this reader.
    explicit Members(const Json& object) : object_(object) {}

    // The limit holds on both sides of zero. With INT_MAX it also makes the callers' casts to int
    // safe from overflow; they cut off fractions, so 65.9 becomes 65.
    std::optional<double> number(const char* name, double limit = largest_layout_number) const {
        const Json& member = find(name);
        if (!member.is_number() || std::abs(member.get<double>()) > limit) return std::nullopt;
        return member.get<double>();
    }
    std::optional<std::string> text(const char* name) const {
        const Json& member = find(name);
        // The text "null" counts as absent, just like a real null.
        if (!member.is_string() || member == "null") return std::nullopt;
        return member.get<std::string>();
    }

    // A layout can't make tools: no load would ever remove them again.
    FirstCode first_code() const {
        // A number wins over a name. An absent text is looked up as "", which matches no job, and
        // a tool such as "edit" leaves the code empty.
        if (const auto code = number("bk", INT_MAX)) return static_cast<int>(*code);
        const std::optional<Job> job = find_job(text("bk").value_or(""));
        if (job == Job::debug || job == Job::bind) return *job;
        return {};
    }
    SecondCode second_code() const {
        if (const auto code = number("bk2", INT_MAX)) return static_cast<int>(*code);
        if (auto command = text("bk2")) return *command;
        return {};
    }
    // A number above 0.5 is on, and as_number makes encode_button write 1 or 0 again. Otherwise
    // just a JSON true is on; the text "true" is off.
    Lockable lockable() const {
        if (const auto lock = number("bklock")) return {*lock > 0.5, true};
        return {find("bklock") == true};
    }
    // The limit lets negative numbers through, so the test below zero catches those as well as the
    // -1 for an absent member. Casting a negative double to unsigned would be undefined.
    Colour colour() const {
        const double packed = number("realcolor", largest_colour).value_or(-1);
        return packed < 0 ? colours::white : Colour::unpack(static_cast<std::uint32_t>(packed));
    }

private:
    // Gives a static null for a missing member, so that callers may hold the reference and their
    // type tests simply fail.
    const Json& find(const char* name) const {
        static const Json absent;
        const auto member = object_.find(name);
        return member != object_.end() ? *member : absent;
    }

    const Json& object_;
};

// Members that are absent or unusable take defaults, so an empty object still gives a button. The
// frame speed alone stays unset, to follow the sprite's.
ButtonRecord decode_button(const Members& members) {
    return {
        .keycode = members.first_code(),
        .keycode2 = members.second_code(),
        .sprite = button_sprite(members.text("sprite_name").value_or("")),
        .x = members.number("x").value_or(0),
        .y = members.number("y").value_or(0),
        .angle = members.number("image_angle").value_or(0),
        .xscale = members.number("image_xscale").value_or(1),
        .yscale = members.number("image_yscale").value_or(1),
        .lockable = members.lockable(),
        .frame = members.number("image_index").value_or(0),
        .frame_speed = members.number("image_speed"),
        .colour = members.colour(),
        .alpha = members.number("balpha").value_or(0.5),
    };
}

// The overload for Job beats the generic one, so jobs are written by name while ints and texts go
// out as they are.
struct EncodeCode {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(Job job) const { return job_names[static_cast<int>(job)]; }
    Json operator()(const auto& plain) const { return plain; }
};

// An unset frame speed is written as the sprite's present speed, so after a save and a load it is
// a fixed number.
Json encode_button(const ButtonRecord& button) {
    const Lockable lock = button.lockable;
    return {
        {"bk", std::visit(EncodeCode{}, button.keycode)},
        {"bk2", std::visit(EncodeCode{}, button.keycode2)},
        {"bklock", lock.as_number ? Json(lock.on ? 1 : 0) : Json(lock.on)},
        {"x", button.x.value()},
        {"y", button.y.value()},
        {"image_angle", button.angle.value()},
        {"image_xscale", button.xscale.value()},
        {"image_yscale", button.yscale.value()},
        {"image_speed", button.frame_speed.value_or(button.sprite->speed).value()},
        {"image_index", button.frame.value()},
        {"realcolor", button.colour.packed()},
        {"balpha", button.alpha.value()},
        {"sprite_name", button.sprite.name()},
    };
}

// Readies a text for the parser. Nothing if it nests too deep, since the library recurses over what
// it has parsed. Numbers that overflow, such as 1e999, become null, or it would refuse all for one.
std::optional<std::string> screened(std::string_view json) {
    if (json.size() > longest_json) return std::nullopt;
    std::string safe;
    bool quoted = false;
    int depth = 0;
    while (!json.empty()) {
        // False inside a quoted text, so brackets and digits there neither change the depth nor
        // get replaced.
        const auto begins_with = [&](std::string_view characters) {
            return !quoted && characters.find(json[0]) != std::string_view::npos;
        };
        if (json[0] == '"') quoted = !quoted;
        if (begins_with("]}")) --depth;
        // The depth grows at opening brackets alone, and the ninth level refuses the text.
        if (begins_with("[{") && ++depth > deepest_nesting) return std::nullopt;

        const bool is_number = begins_with("-0123456789");
        // A backslash takes the next character with it, so an escaped quote doesn't end the text
        // it stands in.
        const std::size_t plain_length = json[0] == '\\' ? 2 : 1;
        // A number is taken whole, as "1e999" must be judged in one piece. The run may be
        // malformed, such as "1-2"; the parser refuses that later. The token is never empty, so
        // the loop always advances.
        const std::string token(
            json.substr(0, is_number ? json.find_first_not_of("0123456789+-.eE") : plain_length));
        safe += is_number && std::isinf(std::strtod(token.c_str(), nullptr)) ? "null" : token;
        json.remove_prefix(token.size());
    }
    return safe;
}

// The file ends in a NUL, where the JSON stops. A file without one is read to its end.
std::optional<Layout> decode_file(std::string_view bytes) {
    return decode_layout(bytes.substr(0, bytes.find('\0')));
}

// False if the file is bad and no copy of it could be made.
bool set_aside_bad_file(Storage& storage) {
    if (!storage.exists(layout_file) || decode_file(storage.read(layout_file))) return true;
    storage.write(bad_layout_file, std::string(storage.read(layout_file)));
    // The copy must be on the disk before the file that it keeps can be replaced.
    return storage.commit(bad_layout_file);
}

}  // namespace

// The position in job_names is the enum's value: "delete" is at 2, which is Job::remove. A new job
// must go into both lists at the same place.
std::optional<Job> find_job(std::string_view name) {
    const auto found = std::ranges::find(job_names, name);
    if (found == job_names.end()) return std::nullopt;
    return static_cast<Job>(found - job_names.begin());
}

Layout default_layout() {
    // The left arrow's -270 looks the same as named_button's 90, but the number is kept in the
    // saved file.
    return {
        placed(928, 32, named_button("escape")), placed(896, 416, named_button("shift")),
        placed(800, 480, named_button("c")),     placed(800, 352, named_button("z")),
        placed(704, 416, named_button("x")),     placed(224, 416, named_button("right")),
        placed(128, 352, named_button("up")),    placed(128, 480, named_button("down")),
        placed(32, 416, arrow(-270, key::left)), placed(64, 288, named_button("z")),
    };
}

// Plain directions are compared whole, so "up left" passes them by and reaches the diagonals. An
// entry that matches nothing, even an empty one, gives the Z button.
ButtonRecord named_button(std::string_view entry) {
    if (entry == "up") return arrow(0, key::up);
    if (entry == "down") return arrow(180, key::down);
    if (entry == "left") return arrow(90, key::left);
    if (entry == "right") return arrow(-90, key::right);
    if (spells(entry, "up", "left")) return arrow(45, key::up, key::left);
    if (spells(entry, "up", "right")) return arrow(-45, key::up, key::right);
    if (spells(entry, "down", "left")) return arrow(135, key::down, key::left);
    if (spells(entry, "down", "right")) return arrow(-135, key::down, key::right);
    if (entry == "x") return round_button('X', spr_button_x);
    if (entry == "c") return round_button('C', spr_button_c);
    if (entry == "escape") return round_button(key::escape, spr_button_escape);
    if (entry == "shoot") return round_button('A', spr_button_shoot);
    if (entry == "debug") return round_button(Job::debug, spr_button_debug);
    if (entry == "shift" || entry == "shift_dash_lock") {
        ButtonRecord shift = round_button(key::shift, spr_button_shift);
        shift.lockable.on = entry != "shift";
        return shift;
    }
    return round_button('Z', spr_button_z);
}

Sprite button_sprite(std::string_view name) {
    const Sprite found = find_sprite(name);
    return found ? found : spr_button_z;
}

std::optional<Layout> decode_layout(std::string_view json) {
    const std::optional<std::string> safe = screened(json);
    if (!safe) return std::nullopt;
    // Without exceptions, malformed text gives a discarded value, which is no array, so the next
    // test refuses it too.
    const Json array = Json::parse(*safe, nullptr, /*allow_exceptions=*/false);
    if (!array.is_array() || array.size() > most_buttons) return std::nullopt;

    Layout layout;
    for (const Json& element : array) {
        // One element that is no object refuses the whole layout, whereas a bad member merely
        // falls back to its default.
        if (!element.is_object()) return std::nullopt;
        layout.push_back(decode_button(Members(element)));
    }
    // It is written back with every member of every button: that must read again at the next start.
    if (encode_layout(layout).size() > longest_json) return std::nullopt;
    return layout;
}

std::string encode_layout(const Layout& layout) {
    Json array = Json::array();
    for (const ButtonRecord& button : layout) array.push_back(encode_button(button));
    // Invalid UTF-8 in a command is replaced, where the library would otherwise throw. A NUL in a
    // command is escaped, so it can't be mistaken for the file's end mark.
    return array.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Layout read_layout_file(Storage& storage) {
    if (auto layout = decode_file(storage.read(layout_file))) return *layout;
    set_aside_bad_file(storage);
    return default_layout();
}

void write_layout_file(Storage& storage, const Layout& layout) {
    // If the copy fails, nothing is written and the old file stays. The caller isn't told.
    if (set_aside_bad_file(storage)) storage.write(layout_file, encode_layout(layout) + '\0');
}

}  // namespace draskel
