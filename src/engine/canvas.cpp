/*
 * Turns drawing calls into commands, placed relative to the view's top left corner and appended in
 * the order of the calls. Sprites and rectangles that are transparent or out of view add nothing,
 * while tile maps are passed on unchecked. instance() and text() both go through sprite(), and so
 * share its culling and its upper limit on alpha.
 */
#include "engine/canvas.hpp"

#include "engine/instance.hpp"

namespace draskel {

namespace {

float to_float(Real value) { return static_cast<float>(value.value()); }

int advance(Sprite font, char character) {
    // A blank that the font does draw uses its own advance. Otherwise it takes a third of the
    // font's height, such as 8 pixels for a height of 24.
    const std::size_t glyph = font->glyphs.find(character);
    if (glyph != std::string_view::npos) return font->frames[glyph].advance;
    return character == ' ' ? font.bounds().height() / 3 : 0;
}

// Whether any of the frame can show, judged by a square that holds it at every angle.
bool in_sight(const Box& view, const FrameInfo& frame, Real x, Real y, const SpriteStyle& style) {
    // The reach is the distance from the origin to the farther edge: a frame with left -10 and
    // width 30 reaches 20. Taking absolute scales covers mirrored sprites.
    const Real reach_x = max(abs(Real(frame.left)), frame.left + frame.width) * abs(style.xscale);
    const Real reach_y = max(abs(Real(frame.top)), frame.top + frame.height) * abs(style.yscale);
    // Once turned, a point lies no farther off on either axis than the sum of both reaches, so no
    // sine or cosine is needed.
    const Real slack_x = style.angle == 0 ? reach_x : reach_x + reach_y;
    const Real slack_y = style.angle == 0 ? reach_y : reach_x + reach_y;
    return x + slack_x > view.left && x - slack_x < view.right && y + slack_y > view.top &&
           y - slack_y < view.bottom;
}

}  // namespace

SpriteStyle style_of(const Instance& instance) {
    return {instance.image_xscale, instance.image_yscale, instance.angle, instance.blend,
            instance.alpha};
}

int text_width(Sprite font, std::string_view text) {
    int width = 0;
    for (const char character : text) width += advance(font, character);
    return width;
}

void Canvas::sprite(Sprite sprite, Real frame, Real x, Real y, const SpriteStyle& style) {
    if (!sprite || style.alpha <= 0) return;
    const int shown = sprite.frame_at(frame);
    if (!in_sight(view_, sprite->frames[shown], x, y, style)) return;
    commands_.emplace_back(DrawSprite{sprite, shown, to_float(x - view_.left),
                                      to_float(y - view_.top), to_float(style.xscale),
                                      to_float(style.yscale), to_float(style.angle), style.blend,
                                      to_float(min(style.alpha, 1)), style.cut_at_row});
}

void Canvas::instance(const Instance& instance) {
    sprite(instance.sprite, instance.frame, instance.x, instance.y, style_of(instance));
}

void Canvas::tiles(std::shared_ptr<const TileMap> tiles, int x, int y) {
    commands_.emplace_back(DrawTiles{std::move(tiles), x - view_.left, y - view_.top});
}

void Canvas::rectangle(const Box& box, Colour colour, Real alpha) {
    if (alpha <= 0 || !box.overlaps(view_)) return;
    commands_.emplace_back(
        DrawRectangle{box.moved(-view_.left, -view_.top), colour, to_float(min(alpha, 1))});
}

void Canvas::text(Sprite font, std::string_view text, Real x, Real y, const TextStyle& style) {
    const std::string_view line = text.substr(0, text.find('\n'));
    Real pen = x;
    // The pen starts half a line's width back for centred text and a whole width back for
    // right-aligned text.
    if (style.align != Align::left) {
        pen -= text_width(font, line) / (style.align == Align::centre ? 2 : 1);
    }
    for (const char character : line) {
        if (const std::size_t glyph = font->glyphs.find(character); glyph != line.npos) {
            sprite(font, static_cast<int>(glyph), pen, y,
                   {.blend = style.colour, .alpha = style.alpha});
        }
        // The pen moves on even when the glyph was missing or culled, so the rest of the line
        // keeps its place.
        pen += advance(font, character);
    }
    if (line.size() < text.size()) {
        // The next line starts from the original x, not the pen, so each line is aligned by its
        // own width. The 1 skips the line break.
        this->text(font, text.substr(line.size() + 1), x, y + font.bounds().height(), style);
    }
}

}  // namespace draskel
