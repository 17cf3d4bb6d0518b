#pragma once

#include <span>
#include <string_view>

#include "engine/names.hpp"

namespace draskel {

enum class Kind : std::uint16_t {
#define KIND(name) name,
#include "core/kinds.def"
#undef KIND
};

// In the order of the enumeration.
std::span<const std::string_view> kind_names();

}  // namespace draskel
