#include "platform/texture_space.hpp"

#include <algorithm>

namespace draskel {

TextureSpace::TextureSpace(int width, int height) : columns_(width / cell), rows_(height / cell) {}

std::optional<Box> TextureSpace::use(Key key) {
    const auto found = tenants_.find(key);
    if (found == tenants_.end()) return std::nullopt;
    found->second.last_used = now_;
    return found->second.box;
}

std::optional<Box> TextureSpace::place(Key key, int width, int height, std::uint64_t unused_for) {
    const int columns = (width + cell - 1) / cell;
    const int rows = (height + cell - 1) / cell;
    const std::vector<std::uint64_t> uses = last_uses(columns);

    std::optional<Box> best;
    std::uint64_t best_use = now_ > unused_for ? now_ - unused_for : 1;  // 0 is never
    for (int top = 0; top + rows <= rows_; ++top) {
        for (int left = 0; left + columns <= columns_; ++left) {
            std::uint64_t use = 0;
            for (int row = top; row < top + rows && use < best_use; ++row) {
                use = std::max(use, uses[row * columns_ + left]);
            }
            if (use >= best_use) continue;
            best_use = use;
            best = Box{0, 0, width, height}.moved(left * cell, top * cell);
        }
    }
    if (!best) return std::nullopt;
    std::erase_if(tenants_, [&](const auto& entry) { return entry.second.box.overlaps(*best); });
    tenants_[key] = {*best, now_};
    return best;
}

std::vector<std::uint64_t> TextureSpace::last_uses(int columns) const {
    std::vector<std::uint64_t> uses(columns_ * rows_);
    for (const auto& [key, tenant] : tenants_) {
        const int first = std::max(tenant.box.left / cell - columns + 1, 0);
        for (int row = tenant.box.top / cell; row * cell < tenant.box.bottom; ++row) {
            for (int column = first; column * cell < tenant.box.right; ++column) {
                std::uint64_t& use = uses[row * columns_ + column];
                use = std::max(use, tenant.last_used);
            }
        }
    }
    return uses;
}

}  // namespace draskel
