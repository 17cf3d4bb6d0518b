#include "engine/save_notice.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/storage.hpp"

namespace draskel {

namespace {

constexpr int shown_steps = 4 * steps_per_second;
constexpr int fading_steps = steps_per_second / 2;

// Below the clock, and between the face in the corner and the television.
constexpr Box area{240, 112, 720, 172};
constexpr int detail_top = 148;

constexpr Colour warning = Colour::hex(0xff8a70);
constexpr Colour relief = Colour::hex(0xb8f080);

bool continues_character(char byte) { return (byte & 0xc0) == 0x80; }

// A folder's name may hold any character; each that the font lacks shows as a question mark.
std::string printable(Sprite font, std::string_view text) {
    std::string shown;
    for (const char byte : text) {
        if (continues_character(byte)) continue;
        shown += font->glyphs.find(byte) == std::string_view::npos ? '?' : byte;
    }
    return shown;
}

// Both ends of a long name say the most: where the disk is, and which folder of it.
std::string fitted(Sprite font, std::string text, int width) {
    if (text_width(font, text) <= width) return text;
    const std::string gap = "...";
    std::size_t keep = text.size();
    std::string shown;
    do {
        --keep;
        const std::size_t head = keep / 2;
        shown = text.substr(0, head) + gap + text.substr(text.size() - (keep - head));
    } while (keep > 0 && text_width(font, shown) > width);
    return shown;
}

}  // namespace

void SaveNotice::follow(const Storage& storage) {
    if (age_ >= 0 && age_ < shown_steps) ++age_;
    // A copied world has no disk, and so nothing to tell.
    if (!storage.has_disk() || storage.failing() == failing_) return;
    failing_ = !failing_;
    age_ = 0;
    where_ = small_font_
                 ? fitted(small_font_, printable(small_font_, storage.where()), area.width())
                 : "";
}

void SaveNotice::draw(Canvas& canvas) const {
    if (age_ < 0 || age_ >= shown_steps || !headline_font_) return;
    const Real alpha = std::min(1.0, (shown_steps - age_) / double(fading_steps));
    const int middle = (area.left + area.right) / 2;
    canvas.text(headline_font_, failing_ ? "PROGRESS CANNOT BE SAVED" : "PROGRESS IS SAVED AGAIN",
                middle, area.top,
                {.align = Align::centre, .colour = failing_ ? warning : relief, .alpha = alpha});
    if (where_.empty()) return;
    canvas.text(small_font_, where_, middle, detail_top, {.align = Align::centre, .alpha = alpha});
}

}  // namespace draskel
