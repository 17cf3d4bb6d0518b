// The instances of a world, and every way of asking for them. A question about a kind takes in
// its descendants, and never finds a removed or deactivated instance.
#pragma once

#include <memory>
#include <vector>

#include "engine/kind_table.hpp"
#include "engine/spatial_index.hpp"

namespace draskel {

// Some instances, in creation order. The loop's body may spawn and remove freely: what it removes
// is skipped, and what it spawns is not reached.
template <class T>
class Instances {
public:
    explicit Instances(const std::vector<Instance*>& list) : list_(&list), end_(list.size()) {}

    Instances begin() const { return Instances(*this).skip_absent(); }
    std::default_sentinel_t end() const { return {}; }

    T& operator*() const { return (*list_)[at_]->template as<T>(); }
    void operator++() {
        ++at_;
        skip_absent();
    }
    bool operator==(std::default_sentinel_t) const { return at_ == end_; }

private:
    Instances& skip_absent() {
        while (at_ < end_ && !(*list_)[at_]->active()) ++at_;
        return *this;
    }

    const std::vector<Instance*>* list_;
    std::size_t at_ = 0;
    std::size_t end_;
};

class Roster {
public:
    const KindTable& kinds() const { return *kinds_; }
    bool is_a(const Instance& instance, Kind kind) const {
        return kinds_->is_a(instance.kind, kind);
    }

    Instance* find(Id id) const;
    // Null, too, if the instance is not a T.
    template <class T>
    T* find(Id id) const {
        return dynamic_cast<T*>(find(id));
    }
    bool exists(Id id) const { return find(id) != nullptr; }

    template <class T = Instance>
    Instances<T> all(Kind kind) const {
        return Instances<T>(lists(kind).all);
    }
    template <class T>
    Instances<T> all() const {
        return all<T>(T::own_kind);
    }
    Instance* first(Kind kind) const;
    template <class T>
    T* first() const {
        return dynamic_cast<T*>(first(T::own_kind));
    }
    bool exists(Kind kind) const { return first(kind) != nullptr; }
    int count(Kind kind) const;
    int population() const { return static_cast<int>(everyone_.size()); }

    // An instance of the kind that `who` overlaps, or would if it were moved by (dx, dy).
    Instance* meeting(const Instance& who, Kind kind, Real dx = 0, Real dy = 0) const {
        return in_box(who.bbox_at(who.x + dx, who.y + dy), kind, &who);
    }
    bool meets(const Instance& who, Kind kind, Real dx = 0, Real dy = 0) const {
        return meeting(who, kind, dx, dy) != nullptr;
    }
    // All of them, in creation order.
    std::vector<Instance*> all_meeting(const Instance& who, Kind kind, Real dx = 0,
                                       Real dy = 0) const;
    Instance* in_box(const Box& area, Kind kind, const Instance* except = nullptr) const;
    Instance* at_point(Real x, Real y, Kind kind) const;

    // Offers each instance of the kind that overlaps `area` to `accept`, until it returns true.
    template <class Accept>
    bool any_in_box(const Box& area, Kind kind, Accept accept) const {
        const auto offer = [&](Instance* one) {
            return one && one->active() && one->bbox().overlaps(area) && accept(*one);
        };
        const Lists& of_kind = lists(kind);
        for (Instance* loose : of_kind.loose) {
            if (offer(loose)) return true;
        }
        return of_kind.all.size() > of_kind.loose.size() &&
               grid_->any(area, [&](const SpatialIndex::Piece& piece) {
                   return kinds_->is_a(piece.kind, kind) && offer(find(piece.id));
               });
    }

    // A deactivated instance neither steps nor draws, and its timers stand still.
    void deactivate_all_but(const Instance& spared);
    void activate(Instance& instance);
    void activate_all();

protected:
    explicit Roster(const KindTable& kinds);
    Roster(const Roster& other);
    Roster& operator=(const Roster& other) { return *this = Roster(other); }
    Roster(Roster&&) = default;
    Roster& operator=(Roster&&) = default;
    ~Roster() = default;

    // The one instance of a kind that lasts the whole game, deactivated or not.
    template <class T>
    T& resident(Kind kind) const {
        assert(!lists(kind).all.empty());
        return lists(kind).all.front()->as<T>();
    }
    // All but the inert, which have nothing to do in any phase.
    Instances<Instance> actors() const { return Instances<Instance>(actors_); }

    Instance& enrol(Kind kind, Real x, Real y);
    // False if it was removed already. Its memory stays until `tidy`.
    bool strike_off(Instance& instance);
    void strike_off_all(bool spare_persistent);
    // Between steps: frees the removed, and puts new fixed pieces into the grid.
    void tidy();

private:
    struct Lists {
        std::vector<Instance*> all;
        std::vector<Instance*> loose;  // those that the grid doesn't hold
    };

    const Lists& lists(Kind kind) const { return by_kind_[static_cast<std::size_t>(kind)]; }
    void index(Instance& instance, bool in_grid);
    void free_removed();
    void rebuild_grid();

    const KindTable* kinds_;
    std::vector<std::unique_ptr<Instance>> everyone_;  // in creation order, which is by id
    std::vector<Instance*> actors_;
    std::vector<Lists> by_kind_;
    std::shared_ptr<const SpatialIndex> grid_;
    std::vector<Instance*> removed_;
    bool grid_stale_ = false;
    std::uint32_t last_id_ = 0;
};

}  // namespace draskel
