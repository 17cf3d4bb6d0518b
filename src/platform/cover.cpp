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
    // Down: a pixel stays hidden only if those `margin` above and below it are. Runs of rows are
    // joined by doubling, so that each window of 2 * margin + 1 takes a handful of passes.
    Cover both = across;
    const int window = 2 * margin + 1;
    for (int reach = 1; reach < window;) {
        const int step = std::min(reach, window - reach);
        // Each row now stands for itself and the `reach + step - 1` below it.
        for (int y = 0; y + step < screen_height; ++y) {
            std::uint64_t* row = &both.bits_[y * words_per_row];
            const std::uint64_t* below = row + step * words_per_row;
            for (int word = 0; word < words_per_row; ++word) row[word] &= below[word];
        }
        reach += step;
    }
    // A row stood for the window starting there: move it to the middle, and leave none at the ends.
    Cover centred;
    for (int y = margin; y < screen_height - margin; ++y) {
        std::copy_n(&both.bits_[(y - margin) * words_per_row], words_per_row,
                    &centred.bits_[y * words_per_row]);
    }
    return centred;
}

void Cover::parts_in_sight(const Box& box, std::vector<Box>& parts) const {
    const Box in_sight = in_sight_of(box);
    if (in_sight.empty()) return;
    static_assert(square == 8 && screen_width % square == 0);
    const int first_column = in_sight.left / square;
    const int last_column = (in_sight.right - 1) / square;
    const int first_word = first_column * square / 64, last_word = last_column * square / 64;
    std::size_t row_starts = parts.size();  // where the parts of the row before begin
    std::vector<Box> stretches;
    for (int row = in_sight.top / square; row * square < in_sight.bottom; ++row) {
        const int top = std::max(row * square, in_sight.top);
        const int bottom = std::min(row * square + square, in_sight.bottom);
        // A square's pixels of a row are one byte of a word: a row of squares is hidden where the
        // bytes of all its rows are full.
        std::array<std::uint64_t, words_per_row> hidden;
        hidden.fill(~std::uint64_t{});
        for (int y = row * square; y < std::min(row * square + square, screen_height); ++y) {
            for (int word = first_word; word <= last_word; ++word) {
                hidden[word] &= bits_[y * words_per_row + word];
            }
        }
        const auto hides = [&](int column) {
            return (hidden[column * square / 64] >> (column * square % 64) & 0xff) == 0xff;
        };
        stretches.clear();
        for (int column = first_column; column <= last_column;) {
            if (hides(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column <= last_column && !hides(column)) ++column;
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
