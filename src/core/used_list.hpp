#pragma once

#include <cstdint>
#include <vector>

namespace draskel {

struct Instance;

// The things that are used up for the rest of a run. A placed thing is known again at every entry
// of its room; one made during play is never mistaken for another.
class UsedList {
public:
    // Deeds that are remembered apart from any one thing.
    enum class Deed { draskah };

    bool has(const Instance& thing) const;
    bool has(Deed deed) const;
    // True the first time: the moment for its debris, sounds and points.
    bool add(const Instance& thing);
    bool add(Deed deed);
    void clear() { keys_.clear(); }
    int size() const { return static_cast<int>(keys_.size()); }

private:
    bool insert(std::uint64_t key);

    std::vector<std::uint64_t> keys_;  // sorted
};

}  // namespace draskel
