/*
 * Remembers used things as 64-bit numbers in one sorted vector, where has and add both find their
 * place by binary search.
 */
#include "core/used_list.hpp"

#include <algorithm>

#include "engine/instance.hpp"

namespace draskel {

namespace {

// Placements, ids and deeds each have a range of their own.
std::uint64_t key_of(const Instance& thing) {
    // Bit 32 keeps ids clear of placements: id 5 becomes 4294967301, never placement 5. A
    // placement of 0 means the thing has none.
    return thing.placement != 0 ? thing.placement
                                : 1ULL << 32 | static_cast<std::uint64_t>(thing.id);
}
std::uint64_t key_of(UsedList::Deed deed) { return 2ULL << 32 | static_cast<std::uint64_t>(deed); }

}  // namespace

bool UsedList::has(const Instance& thing) const {
    return std::ranges::binary_search(keys_, key_of(thing));
}
bool UsedList::has(Deed deed) const { return std::ranges::binary_search(keys_, key_of(deed)); }

bool UsedList::add(const Instance& thing) { return insert(key_of(thing)); }
bool UsedList::add(Deed deed) { return insert(key_of(deed)); }

bool UsedList::insert(std::uint64_t key) {
    // Inserting at the lower bound keeps the order that the searches rely on.
    const auto place = std::ranges::lower_bound(keys_, key);
    if (place != keys_.end() && *place == key) return false;
    keys_.insert(place, key);
    return true;
}

}  // namespace draskel
