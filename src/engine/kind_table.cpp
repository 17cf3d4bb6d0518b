/*
 * Fills and reads the table that maps a kind, used as an index, to its traits and prototype. The
 * constructor gives every entry a name and a plain prototype. `define` then overwrites the traits
 * once per kind and hands the entry back, so that the `add` templates can adopt the real
 * prototype. Ancestry is kept as a ready list per kind, which `is_a` and `find` read without
 * following parent links.
 */
#include "engine/kind_table.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace draskel {

KindTable::KindTable(std::span<const std::string_view> names) : kinds_(names.size()) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        kinds_[index].name = names[index];
        adopt(kinds_[index], Instance{});
    }
    trace_lineages();
}

std::optional<Kind> KindTable::find(std::string_view name) const {
    const auto found = std::ranges::find(kinds_, name, &KindInfo::name);
    if (found == kinds_.end()) return std::nullopt;
    // A lineage begins with the kind itself, so its front is the match.
    return found->lineage.front();
}

bool KindTable::is_a(Kind kind, Kind family) const {
    const std::vector<Kind>& lineage = (*this)[kind].lineage;
    return std::ranges::find(lineage, family) != lineage.end();
}

std::unique_ptr<Instance> KindTable::make(Kind kind) const {
    const KindInfo& info = (*this)[kind];
    std::unique_ptr<Instance> instance = info.copy(*info.prototype);
    instance->kind = kind;
    instance->sprite = info.sprite;
    instance->mask = info.mask.value_or(info.sprite.mask());
    // The sprite is tested first because a kind may have none, and its speed then counts as 0.
    instance->frame_speed = info.frame_speed.value_or(info.sprite ? info.sprite->speed : 0);
    instance->depth = info.depth;
    instance->visible = info.visible;
    return instance;
}

KindInfo& KindTable::define(Kind kind, const KindTraits& traits) {
    KindInfo& info = kinds_[static_cast<std::size_t>(kind)];
    if (info.defined) throw std::logic_error(std::string(info.name) + " is defined twice");
    info.defined = true;
    // Assigns the traits part alone; the name and lineage set earlier survive.
    static_cast<KindTraits&>(info) = traits;
    if (traits.parent) trace_lineages();
    return info;
}

// Kinds are added in any order, so a new link may lengthen the lines of earlier ones.
void KindTable::trace_lineages() {
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        std::vector<Kind>& lineage = kinds_[index].lineage;
        lineage.clear();
        // With parents C to B and B to A, C gets C, B, A. Parent links must not form a loop, or
        // this walk would not end.
        for (std::optional kind = static_cast<Kind>(index); kind; kind = (*this)[*kind].parent) {
            lineage.push_back(*kind);
        }
    }
}

}  // namespace draskel
