/*
 * Looks up a placed instance's fields by name, converts them to the type asked for, and ticks off
 * those that were found. The typed reads share one search, which throws on a value of the wrong
 * type; names of sprites, kinds and rooms are then resolved as well. A last pass over the ticks
 * throws for a field left over, so a misspelt name does not go unnoticed.
 */
#include "engine/field_reader.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content.hpp"

namespace draskel {

// Content, room and placement are held by reference and must outlive the reader. `taken_` runs
// parallel to the placement's fields, so their number must not change meanwhile.
FieldReader::FieldReader(const Content& content, const RoomPlan& room, const Placement& placement)
    : content_(content), room_(room), placement_(placement), taken_(placement.fields.size()) {}

// Ticks the first field of that name and returns a pointer into the placement, or null if there is
// none. A second field of the same name is not ticked, so `refuse_unread` throws for it.
template <class T>
const T* FieldReader::take(std::string_view name) {
    for (std::size_t index = 0; index < taken_.size(); ++index) {
        const Field& field = placement_.fields[index];
        if (field.name != name) continue;
        taken_[index] = true;
        if (const T* value = std::get_if<T>(&field.value)) return value;
        refuse(fmt::format("needs {} for {}", std::is_same_v<T, double> ? "a number" : "a text",
                           name));
    }
    return nullptr;
}

// No field gives false, while a name that `find` does not know throws before the target is
// touched.
template <class T, class Find>
bool FieldReader::read_named(std::string_view name, std::string_view what, T& target, Find find) {
    const std::string* text = take<std::string>(name);
    if (!text) return false;
    const std::optional<T> found = find(*text);
    if (!found) refuse(fmt::format("is given \"{}\" for {}, which is no {}", *text, name, what));
    target = *found;
    return true;
}

bool FieldReader::read(std::string_view name, Real& target) {
    const double* number = take<double>(name);
    if (number) target = *number;
    return number != nullptr;
}

bool FieldReader::read(std::string_view name, int& target) {
    const double* number = take<double>(name);
    if (number) target = round(Real(*number));
    return number != nullptr;
}

// A flag is written as a number: 0 is false, and others, such as -1 or 0.5, are true.
bool FieldReader::read(std::string_view name, bool& target) {
    const double* number = take<double>(name);
    if (number) target = *number != 0;
    return number != nullptr;
}

bool FieldReader::read(std::string_view name, std::string& target) {
    const std::string* text = take<std::string>(name);
    if (text) target = *text;
    return text != nullptr;
}

bool FieldReader::read(std::string_view name, Sprite& target) {
    return read_named(name, "sprite", target, [](std::string_view text) {
        const Sprite sprite = find_sprite(text);
        return sprite ? std::optional(sprite) : std::nullopt;
    });
}

bool FieldReader::read(std::string_view name, Kind& target) {
    return read_named(name, "kind", target,
                      [&](std::string_view text) { return content_.kinds.find(text); });
}

bool FieldReader::read(std::string_view name, Room& target) {
    return read_named(name, "room", target,
                      [&](std::string_view text) { return content_.rooms->find(text); });
}

// The cause carries on from the kind's name, as in "needs the field speed", so it has to start
// with a verb.
void FieldReader::refuse(std::string_view cause) const {
    throw std::runtime_error(fmt::format("{}:{}: {} {}", room_.file, placement_.line,
                                         content_.kinds[placement_.kind].name, cause));
}

// Call it after the last read, since a field still to be read would be refused too.
void FieldReader::refuse_unread() const {
    for (std::size_t index = 0; index < taken_.size(); ++index) {
        if (!taken_[index]) refuse("has no field " + placement_.fields[index].name);
    }
}

}  // namespace draskel
