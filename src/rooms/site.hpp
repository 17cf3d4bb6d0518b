// A room's plan with the extent of everything in it, for the checks to ask questions of. A plan
// is asked rather than a world, because much of a room removes itself as soon as it starts.
#pragma once

#include <string>
#include <vector>

#include "core/kinds.hpp"
#include "engine/content.hpp"

namespace draskel {

struct Piece {
    const Placement* placement;
    Box box;

    Kind kind() const { return placement->kind; }
    // The value of a field, or empty.
    std::string text(std::string_view field) const;
};

class Site {
public:
    Site(const Content& content, Room room);

    const RoomPlan& plan() const { return *plan_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    // These two take in the kind's descendants.
    std::vector<Piece> all(Kind family) const;
    bool has(Kind family, const Box& area) const;

    bool has_floor_under(const Box& box) const;
    // "file:line: <its kind> cause"
    std::string fault(const Piece& piece, const std::string& cause) const;

private:
    const KindTable* kinds_;
    std::shared_ptr<const RoomPlan> plan_;
    std::vector<Piece> pieces_;
};

}  // namespace draskel
