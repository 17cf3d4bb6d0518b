#include "platform/cover.hpp"

#include <algorithm>
#include <bit>
#include <span>

namespace draskel {
namespace {

Box in_sight_of(const Box& box) {
    return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, screen_width),
            std::min(box.bottom, screen_height)};
}

// The bits from `low` up to but not including `high`, of a word's 64.
std::uint64_t bits_between(int low, int high) {
    const std::uint64_t below_high = high >= 64 ? ~std::uint64_t{} : (std::uint64_t{1} << high) - 1;
    return below_high & ~((std::uint64_t{1} << low) - 1);
}

// Calls `each(word, mask)` for the words of a row that hold pixels `left` to `right`.
template <class Each>
void for_words(int left, int right, Each each) {
    for (int word = left / 64; word * 64 < right; ++word) {
        const int start = word * 64;
        each(word, bits_between(std::max(left - start, 0), std::min(right - start, 64)));
    }
}

}  // namespace

void Cover::hide(const Box& box) {
    const Box in_sight = in_sight_of(box);
    if (in_sight.empty()) return;
    for (int y = in_sight.top; y < in_sight.bottom; ++y) {
        std::uint64_t* row = &bits_[y * words_per_row];
        for_words(in_sight.left, in_sight.right,
                  [&](int word, std::uint64_t mask) { row[word] |= mask; });
    }
}

bool Cover::hides_row(int y, int left, int right) const {
    const std::uint64_t* row = &bits_[y * words_per_row];
    for (int word = left / 64; word * 64 < right; ++word) {
        const int start = word * 64;
        const std::uint64_t mask =
            bits_between(std::max(left - start, 0), std::min(right - start, 64));
        if ((row[word] & mask) != mask) return false;
    }
    return true;
}

bool Cover::hides(const Box& box) const {
    const Box in_sight = in_sight_of(box);
    for (int y = in_sight.top; y < in_sight.bottom; ++y) {
        if (!hides_row(y, in_sight.left, in_sight.right)) return false;
    }
    return true;
}

// A square's pixels of a row are one byte of a word.
bool Cover::hides_square(int column, int row) const {
    static_assert(square == 8 && screen_width % square == 0);
    const int word = column * square / 64, shift = column * square % 64;
    const int top = row * square, bottom = std::min(top + square, screen_height);
    for (int y = top; y < bottom; ++y) {
        if ((bits_[y * words_per_row + word] >> shift & 0xff) != 0xff) return false;
    }
    return true;
}

Cover Cover::shrunk(int margin) const {
    // Across: each stretch of hidden pixels loses `margin` at either end.
    Cover across;
    for (int y = 0; y < screen_height; ++y) {
        const std::uint64_t* row = &bits_[y * words_per_row];
        // How many bits from x on are like the one at x.
        const auto stretch = [&](int x, bool set) {
            int length = 0;
            while (x + length < screen_width) {
                const int at = x + length, offset = at % 64;
                const std::uint64_t word = row[at / 64] >> offset;
                const int run =
                    std::min(set ? std::countr_one(word) : std::countr_zero(word), 64 - offset);
                length += run;
                if (run < 64 - offset) break;
            }
            return std::min(length, screen_width - x);
        };
        for (int x = 0; x < screen_width;) {
            x += stretch(x, false);
            const int length = x < screen_width ? stretch(x, true) : 0;
            if (length > 2 * margin) across.hide({x + margin, y, x + length - margin, y + 1});
            x += length;
        }
    }
    // Down: a pixel stays hidden only if those `margin` above and below it are.
    Cover both;
    for (int y = margin; y < screen_height - margin; ++y) {
        for (int word = 0; word < words_per_row; ++word) {
            std::uint64_t all = ~std::uint64_t{};
            for (int other = y - margin; other <= y + margin; ++other) {
                all &= across.bits_[other * words_per_row + word];
            }
            both.bits_[y * words_per_row + word] = all;
        }
    }
    return both;
}

void Cover::parts_in_sight(const Box& box, std::vector<Box>& parts) const {
    const Box in_sight = in_sight_of(box);
    if (in_sight.empty()) return;
    const int first_column = in_sight.left / square;
    const int last_column = (in_sight.right - 1) / square;
    std::size_t row_starts = parts.size();  // where the parts of the row before begin
    for (int row = in_sight.top / square; row * square < in_sight.bottom; ++row) {
        const int top = std::max(row * square, in_sight.top);
        const int bottom = std::min(row * square + square, in_sight.bottom);
        std::vector<Box> stretches;
        for (int column = first_column; column <= last_column;) {
            if (hides_square(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column <= last_column && !hides_square(column, row)) ++column;
            stretches.push_back({std::max(first * square, in_sight.left), top,
                                 std::min(column * square, in_sight.right), bottom});
        }
        // Stretches just like those of the row before lengthen them instead.
        const bool alike = parts.size() - row_starts == stretches.size() &&
                           std::ranges::equal(stretches, std::span(parts).subspan(row_starts),
                                              [&](const Box& mine, const Box& above) {
                                                  return mine.left == above.left &&
                                                         mine.right == above.right &&
                                                         above.bottom == top;
                                              });
        if (alike) {
            for (Box& above : std::span(parts).subspan(row_starts)) above.bottom = bottom;
        } else {
            row_starts = parts.size();
            parts.insert(parts.end(), stretches.begin(), stretches.end());
        }
    }
}

}  // namespace draskel
