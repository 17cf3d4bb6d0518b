/*
 * Keeps the instances of a world in one owning list, with lists of plain pointers by kind and a
 * shared grid for the fixed ones. Ids only rise, so each list stays sorted by id and can be
 * searched by halving. Removal just marks an instance, which keeps loops and references good until
 * `tidy` frees it and renews a stale grid. Area questions go through `any_in_box`, which tries
 * loose instances first and then looks up grid pieces by id.
 */
#include "engine/roster.hpp"

#include <algorithm>

namespace draskel {

namespace {

Id id_of(const std::unique_ptr<Instance>& instance) { return instance->id; }

}  // namespace

Roster::Roster(const KindTable& kinds) : kinds_(&kinds), by_kind_(kinds.size()) {}

Roster::Roster(const Roster& other) : Roster(*other.kinds_) {
    // The grid can be shared because its pieces hold ids, not pointers; `find` turns them into
    // this copy's own instances.
    grid_ = other.grid_;
    grid_stale_ = other.grid_stale_;
    last_id_ = other.last_id_;
    everyone_.reserve(other.everyone_.size());
    for (const std::unique_ptr<Instance>& original : other.everyone_) {
        if (original->removed()) continue;
        const KindInfo& info = kinds()[original->kind];
        // With a stale grid all the copies go in as loose, so `any_in_box` finds two lists of
        // equal size and leaves the grid alone until `tidy` rebuilds it.
        index(*everyone_.emplace_back(info.copy(*original)), info.fixed && !grid_stale_);
    }
}

Instance* Roster::find(Id id) const {
    const auto found = std::ranges::lower_bound(everyone_, id, {}, id_of);
    const bool there = found != everyone_.end() && (*found)->id == id && (*found)->active();
    return there ? found->get() : nullptr;
}

Instance* Roster::first(Kind kind) const {
    for (Instance& instance : all(kind)) return &instance;
    return nullptr;
}

int Roster::count(Kind kind) const {
    return static_cast<int>(std::ranges::count_if(lists(kind).all, &Instance::active));
}

std::vector<Instance*> Roster::all_meeting(const Instance& who, Kind kind, Real dx, Real dy) const {
    std::vector<Instance*> met;
    any_in_box(who.bbox_at(who.x + dx, who.y + dy), kind, [&](Instance& other) {
        if (&other != &who) met.push_back(&other);
        return false;
    });
    // The grid gives its pieces cell by cell, so creation order has to be restored by id.
    std::ranges::sort(met, {}, &Instance::id);
    return met;
}

Instance* Roster::in_box(const Box& area, Kind kind, const Instance* except) const {
    Instance* found = nullptr;
    any_in_box(area, kind, [&](Instance& other) {
        if (&other != except) found = &other;
        return found != nullptr;
    });
    return found;
}

Instance* Roster::at_point(Real x, Real y, Kind kind) const {
    // The point (10.7, 3.2) becomes the one-pixel box from (10, 3) to (11, 4).
    return in_box(Box{0, 0, 1, 1}.moved(floor(x), floor(y)), kind);
}

void Roster::deactivate_all_but(const Instance& spared) {
    for (const std::unique_ptr<Instance>& instance : everyone_) {
        // The `active` test also keeps a removed instance from becoming a deactivated one, which
        // `activate` could bring back before `tidy` frees it.
        if (instance->active() && instance.get() != &spared) {
            instance->presence_ = Instance::Presence::deactivated;
        }
    }
}

void Roster::activate(Instance& instance) {
    if (!instance.removed()) instance.presence_ = Instance::Presence::active;
}

void Roster::activate_all() {
    for (const std::unique_ptr<Instance>& instance : everyone_) activate(*instance);
}

Instance& Roster::enrol(Kind kind, Real x, Real y) {
    Instance& instance = *everyone_.emplace_back(kinds().make(kind));
    instance.id = Id{++last_id_};
    instance.x = instance.xstart = x;
    instance.y = instance.ystart = y;
    // Its maker may yet move or scale it, so even a fixed piece stays loose until the step ends.
    index(instance, false);
    grid_stale_ |= kinds()[kind].fixed;
    return instance;
}

bool Roster::strike_off(Instance& instance) {
    // A second entry in `removed_` would make `free_removed` read an instance it had already
    // freed.
    if (instance.removed()) return false;
    instance.presence_ = Instance::Presence::removed;
    removed_.push_back(&instance);
    return true;
}

void Roster::strike_off_all(bool spare_persistent) {
    for (const std::unique_ptr<Instance>& instance : everyone_) {
        if (!spare_persistent || !kinds()[instance->kind].persistent) strike_off(*instance);
    }
}

void Roster::tidy() {
    // Freeing comes first so that no removed piece is put into the new grid.
    if (!removed_.empty()) free_removed();
    if (grid_stale_) rebuild_grid();
}

void Roster::index(Instance& instance, bool in_grid) {
    const KindInfo& info = kinds()[instance.kind];
    if (!info.inert) actors_.push_back(&instance);
    for (const Kind kind : info.lineage) {
        Lists& of_kind = by_kind_[static_cast<std::size_t>(kind)];
        of_kind.all.push_back(&instance);
        if (!in_grid) of_kind.loose.push_back(&instance);
    }
}

// Every list is in id order, so each removal is a search and a shift rather than a sweep.
void Roster::free_removed() {
    for (const Instance* gone : removed_) {
        const auto unlist = [&](std::vector<Instance*>& list) {
            const auto found = std::ranges::lower_bound(list, gone->id, {}, &Instance::id);
            if (found != list.end() && *found == gone) list.erase(found);
        };
        unlist(actors_);
        for (const Kind kind : kinds()[gone->kind].lineage) {
            unlist(by_kind_[static_cast<std::size_t>(kind)].all);
            unlist(by_kind_[static_cast<std::size_t>(kind)].loose);
        }
        // This destroys the instance, so it has to follow the lookups above, which read its id and
        // kind.
        everyone_.erase(std::ranges::lower_bound(everyone_, gone->id, {}, id_of));
    }
    removed_.clear();
}

void Roster::rebuild_grid() {
    const auto is_fixed = [&](const Instance* instance) { return kinds()[instance->kind].fixed; };
    std::vector<SpatialIndex::Piece> pieces;
    for (const std::unique_ptr<Instance>& instance : everyone_) {
        // Deactivated pieces go in too, since they may be activated later without a rebuild.
        if (!is_fixed(instance.get())) continue;
        pieces.push_back({instance->bbox(), instance->kind, instance->id});
    }
    grid_ = std::make_shared<SpatialIndex>(pieces);
    // A fixed piece left here would be offered twice, once as loose and once from the grid.
    for (Lists& of_kind : by_kind_) std::erase_if(of_kind.loose, is_fixed);
    grid_stale_ = false;
}

}  // namespace draskel
