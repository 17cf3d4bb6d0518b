// A run as a list of goals. docs/routes.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/world.hpp"
#include "engine/recording.hpp"

namespace draskel::route {

enum class Verb {
    keys,
    wait,
    tap,
    hold,
    go,
    back,
    reach,
    touch,
    get,
    sweep,
    become,
    fight,
    pillar,
    exit,
    leave,
    expect
};

struct Goal {
    Verb verb{};
    std::string text;
    std::string place;  // "file:line"

    Hands hands;
    std::optional<Room> room;
    std::vector<Kind> kinds;
    std::optional<Box> area;  // in pixels
    std::string name;         // of a form, or of what is expected
    std::string value;
    std::vector<int> numbers;
    int effort = 1;
};

struct Goals {
    Recording start;  // only its header
    std::vector<Goal> list;
};

// These throw std::runtime_error with "file:line: cause".
Goals parse_goals(const std::string& text, const std::string& file, const KindTable& kinds);
Goals load_goals(const std::string& file, const KindTable& kinds);

}  // namespace draskel::route
