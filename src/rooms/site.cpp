/*
 * Gives each placement of a plan its box in the room, and answers questions by searching that list
 * from end to end. The pieces point into the plan, which the site keeps alive; a piece must not be
 * used after the last owner of the plan is gone.
 */
#include "rooms/site.hpp"

#include <algorithm>

#include "rooms/fitting.hpp"
#include "rooms/source_line.hpp"

namespace draskel {

std::string Piece::text(std::string_view field) const {
    const auto found = std::ranges::find(placement->fields, field, &Field::name);
    if (found == placement->fields.end()) return {};
    // A field that holds something other than a string reads as empty, like one that is absent.
    const std::string* value = std::get_if<std::string>(&found->value);
    return value ? *value : std::string();
}

Site::Site(const Content& content, Room room)
    : kinds_(&content.kinds), plan_(content.rooms->plan(room)) {
    for (const Placement& placement : plan_->placements) {
        const KindInfo& kind = (*kinds_)[placement.kind];
        const Pose pose{placement.x, placement.y, placement.xscale, placement.yscale};
        // A kind's own mask goes before its sprite's.
        pieces_.push_back({&placement, pose.place(kind.mask.value_or(kind.sprite.mask()))});
    }
}

std::vector<Piece> Site::all(Kind family) const {
    std::vector<Piece> found;
    std::ranges::copy_if(pieces_, std::back_inserter(found),
                         [&](const Piece& piece) { return kinds_->is_a(piece.kind(), family); });
    return found;
}

bool Site::has(Kind family, const Box& area) const {
    return std::ranges::any_of(pieces_, [&](const Piece& piece) {
        return piece.box.overlaps(area) && kinds_->is_a(piece.kind(), family);
    });
}

bool Site::has_floor_under(const Box& box) const {
    const Box sole{box.left, box.bottom, box.right, box.bottom + 1};
    // A platform carries only from its top. For a bottom at 200, one that starts at 200 counts,
    // but one from 190 to 210 already reaches into the row above and doesn't.
    return has(Kind::obj_solid, sole) ||
           (has(Kind::obj_platform, sole) && !has(Kind::obj_platform, sole.moved(0, -1)));
}

std::string Site::fault(const Piece& piece, const std::string& cause) const {
    return SourceLine{plan_->file, piece.placement->line}.describe(
        std::string((*kinds_)[piece.kind()].name) + " " + cause);
}

}  // namespace draskel
