/*
 * Expands the list that also makes the enumeration, so a kind's value indexes its name.
 */
#include "core/kinds.hpp"

namespace draskel {

std::span<const std::string_view> kind_names() {
    static constexpr std::string_view names[] = {
#define KIND(name) #name,
#include "core/kinds.def"
#undef KIND
    };
    return names;
}

}  // namespace draskel
