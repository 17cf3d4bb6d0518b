// What drawing handlers draw on. It takes room positions in the world pass and GUI positions in
// the GUI pass, and leaves out what can't be seen.
#pragma once

#include <string_view>

#include "engine/draw_list.hpp"

namespace draskel {

struct Instance;

struct SpriteStyle {
    Real xscale = 1, yscale = 1;
    Real angle = 0;
    Colour blend;
    Real alpha = 1;
    int cut_at_row = INT_MAX;  // rows from this one down, counted from the origin, are left out
};

enum class Align { left, centre, right };

struct TextStyle {
    Align align = Align::left;
    Colour colour;
    Real alpha = 1;
};

// How an instance would be drawn by default.
SpriteStyle style_of(const Instance& instance);

// The width of one line in a sprite font. Characters that the font lacks take no room, except
// that a blank always moves the pen.
int text_width(Sprite font, std::string_view text);

class Canvas {
public:
    Canvas(std::vector<DrawCommand>& commands, Presentation& presentation, Box view)
        : commands_(commands), presentation_(presentation), view_(view) {}

    Box view() const { return view_; }

    void sprite(Sprite sprite, Real frame, Real x, Real y, const SpriteStyle& style = {});
    void instance(const Instance& instance);
    void tiles(std::shared_ptr<const TileMap> tiles, int x, int y);
    void rectangle(const Box& box, Colour colour, Real alpha = 1);
    void cover(Colour colour, Real alpha) { rectangle(view_, colour, alpha); }
    // `y` is the top of the first line; '\n' begins the next.
    void text(Sprite font, std::string_view text, Real x, Real y, const TextStyle& style = {});

    void begin_shader(const SetShader& shader) { commands_.emplace_back(shader); }
    void begin_palette(Sprite palette, int column) {
        begin_shader({.shader = Shader::shd_palette, .palette = palette, .column = column});
    }
    void end_shader() { begin_shader({}); }

    // A surface shows the same part of the room as the screen does.
    void begin_surface(Surface surface) { commands_.emplace_back(SetTarget{surface}); }
    void end_surface() { begin_surface(Surface::none); }
    void surface(Surface surface) { commands_.emplace_back(DrawSurface{surface}); }

    // For post-draw handlers: shows this step's picture their way instead of the ordinary one.
    void present(const Presentation& presentation) { presentation_ = presentation; }

private:
    std::vector<DrawCommand>& commands_;
    Presentation& presentation_;
    Box view_;
};

}  // namespace draskel
