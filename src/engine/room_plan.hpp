// A room as designed. The stage builds it afresh from its plan at every entry.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/layer.hpp"

namespace draskel {

// A value that makes one placed door or box differ from another. Rooms, kinds and sprites are
// given by name. Every kind takes `sprite`, `image_xscale`, `image_yscale`, `frame`, `depth`,
// `visible` and `code` (the name of an instance code); the rest go to its `configure`.
struct Field {
    std::string name;
    std::variant<double, std::string> value;
};

struct Placement {
    Kind kind{};
    Real x, y;
    Real xscale = 1, yscale = 1;  // set before the creation handler, which may change them
    std::vector<Field> fields;
    int line = 0;  // in the room's file
};

struct RoomPlan {
    std::string file;  // where it came from, for error messages
    int width = screen_width, height = screen_height;
    std::vector<Placement> placements;
    std::vector<Layer> layers;
    int horizon_view = 0;  // the top of the view from which the backgrounds are seen as drawn
    int map_line = 1;      // where the first row of cells is in the file
    std::string way_on;    // a note for the tool that looks for a way out
};

// Where plans come from. Worlds on several threads may share one.
class RoomSource {
public:
    virtual ~RoomSource() = default;

    virtual bool has(Room room) const = 0;
    // Throws "file:line: cause" if the room is broken.
    virtual std::shared_ptr<const RoomPlan> plan(Room room) const = 0;
    virtual std::optional<Room> find(std::string_view name) const = 0;
};

}  // namespace draskel
