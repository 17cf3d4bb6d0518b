#include "platform/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/viewport.hpp"

namespace draskel {
namespace {

constexpr Box screen{0, 0, screen_width, screen_height};

// All of the shimmer's waves come round together after this long.
constexpr float shimmer_seconds = 8;

bool texel_for_pixel(const DrawSprite& sprite) {
    return sprite.angle == 0 && std::abs(sprite.xscale) == 1 && std::abs(sprite.yscale) == 1;
}

// Turned by quarters, or not at all, and not scaled: each pixel still takes a whole texel.
bool whole_texels(const DrawSprite& sprite) {
    return std::fmod(sprite.angle, 90.f) == 0 && std::abs(sprite.xscale) == 1 &&
           std::abs(sprite.yscale) == 1;
}

// The corners on the screen of the texels from (left, top) to (right, bottom) of a frame, counted
// from its own (0, 0).
std::array<Quad::Corner, 4> corners_of(const DrawSprite& sprite, const FrameInfo& frame, float left,
                                       float top, float right, float bottom) {
    const bool snap = whole_texels(sprite);
    const float x = snap ? std::floor(sprite.x + 0.5f) : sprite.x;
    const float y = snap ? std::floor(sprite.y + 0.5f) : sprite.y;
    const float radians = sprite.angle * std::numbers::pi_v<float> / 180;
    // A quarter turn exactly, which the cosine and sine of its radians are not.
    const auto quarter = [](float turn) { return std::round(turn); };
    const float cos = snap ? quarter(std::cos(radians)) : std::cos(radians);
    const float sin = snap ? quarter(std::sin(radians)) : std::sin(radians);
    const auto corner = [&](float u, float v) {
        const float across = (frame.left + u) * sprite.xscale;
        const float down = (frame.top + v) * sprite.yscale;
        return Quad::Corner{x + across * cos + down * sin, y - across * sin + down * cos, u, v};
    };
    return {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
}

// A frame's corners on the screen, `margin` texels out.
std::array<Quad::Corner, 4> corners_of(const DrawSprite& sprite, const FrameInfo& frame,
                                       float margin) {
    return corners_of(sprite, frame, -margin, -margin, frame.width + margin, frame.height + margin);
}

// How many of the screen's pixels lie in the box around the corners.
float area_in_sight(const std::array<Quad::Corner, 4>& corners) {
    const auto extent = [&](float Quad::Corner::*axis, float limit) {
        const auto [low, high] = std::ranges::minmax(corners, {}, axis);
        return std::clamp(high.*axis, 0.f, limit) - std::clamp(low.*axis, 0.f, limit);
    };
    return extent(&Quad::Corner::x, screen_width) * extent(&Quad::Corner::y, screen_height);
}

// The frame as it is drawn: cut off below the row that the sprite says.
FrameInfo frame_drawn(const DrawSprite& sprite) {
    FrameInfo frame = sprite.sprite->frames[sprite.sprite.frame_at(sprite.frame)];
    frame.height =
        std::clamp<int>(sprite.cut_at_row, frame.top, frame.top + frame.height) - frame.top;
    return frame;
}

// The whole pixels that the corners reach.
Box bounds_of(const std::array<Quad::Corner, 4>& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Quad::Corner::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Quad::Corner::y);
    return {int(std::floor(left.x)), int(std::floor(top.y)), int(std::ceil(right.x)),
            int(std::ceil(bottom.y))};
}

// Calls `each` with the sprite of each tile that may be in sight, in the order of drawing.
template <class Each>
void for_each_tile(const DrawTiles& map, Each each) {
    const TileMap& tiles = *map.tiles;
    const Box sight = screen.grown(cell_size).moved(-map.x, -map.y);
    const int last_row = std::min(sight.bottom / cell_size, tiles.rows - 1);
    const int last_column = std::min(sight.right / cell_size, tiles.columns - 1);
    for (int row = std::max(sight.top / cell_size, 0); row <= last_row; ++row) {
        for (int column = std::max(sight.left / cell_size, 0); column <= last_column; ++column) {
            const Tile& tile = tiles.at(column, row);
            if (!tile.sprite) continue;
            each(DrawSprite{.sprite = tile.sprite,
                            .frame = tile.frame,
                            .x = float(map.x + column * cell_size),
                            .y = float(map.y + row * cell_size),
                            .blend = tile.blend});
        }
    }
}

template <class... Handlers>
struct overloaded : Handlers... {
    using Handlers::operator()...;
};

// Calls `each(texels, kind)` for each stretch of squares alike in a row of a frame, but empty ones,
// with the texels that it takes, counted from the frame's (0, 0).
template <class Each>
void for_each_stretch(const Cells& cells, const FrameInfo& frame, Each each) {
    for (int row = 0; row * Cells::size < frame.height; ++row) {
        const int top = row * Cells::size;
        const int bottom = std::min(top + Cells::size, int(frame.height));
        for (int first = 0; first < cells.columns;) {
            const Cells::Kind kind = cells.at(first, row);
            int last = first + 1;
            while (last < cells.columns && cells.at(last, row) == kind) ++last;
            if (kind != Cells::empty) {
                each(Box{first * Cells::size, top, std::min(last * Cells::size, int(frame.width)),
                         bottom},
                     kind);
            }
            first = last;
        }
    }
}

// Below this many pixels, a sprite is drawn whole or not at all.
constexpr int worth_cutting = 128 * 128;

// A surface's picture may be drawn in the heat's shimmer, which fetches its pixels from up to 12
// pixels away, and a square of it shows if any of its pixels does: so its contents are drawn but
// where they lie this far under what hides the picture.
constexpr int shimmer_reach = 24;

std::vector<std::pair<Sprite, int>> frames_in_sight(const DrawList& list) {
    std::vector<std::pair<Sprite, int>> frames;
    for (const auto* pass : {&list.world, &list.gui}) {
        for (const DrawCommand& command : *pass) {
            const auto* drawn = std::get_if<DrawSprite>(&command);
            if (!drawn || !drawn->sprite || !(drawn->alpha > 0)) continue;
            const int index = drawn->sprite.frame_at(drawn->frame);
            if (area_in_sight(corners_of(*drawn, drawn->sprite->frames[index], 0)) > 0) {
                frames.emplace_back(drawn->sprite, index);
            }
        }
    }
    return frames;
}

void show_texels(Quad& quad, const Texels& texels) {
    const Box& box = texels.box;
    for (Quad::Corner& corner : quad.corners) {
        corner.u += box.left;
        corner.v += box.top;
    }
    quad.style.frame = {short(box.left), short(box.top), short(box.right), short(box.bottom)};
    quad.style.plane_height = short(texels.plane_height);
    if (quad.brush == Brush::plain && texels.opaque && quad.style.tint[3] == 1) {
        quad.brush = Brush::opaque;
    }
}

}  // namespace

Renderer::Renderer(AtlasReader atlases) : cache_(std::move(atlases)) {}

void Renderer::render(const DrawList& list, const Target& window) {
    const Box gui_place = fitted(window.size);
    const Box world_place = list.presentation.fill_height ? filling_height(window.size) : gui_place;
    const bool scaled = window.size != WindowSize{};
    if (scaled && !unscaled_) unscaled_.emplace();
    cache_.gather(frames_in_sight(list));

    screen_ = {scaled ? Target{&*unscaled_} : window};
    // Over black, a picture's opacity is the brightness of all that is in it: no pass is needed.
    run_pass(list.world, std::clamp(list.presentation.opacity, 0.f, 1.f));
    if (world_place != gui_place) {
        present(world_place, window, true);
        screen_.fresh = true;
    }
    run_pass(list.gui, 1);
    if (scaled) present(gui_place, window, world_place == gui_place);
    make_poses();
    std::swap(posed_before_, posed_now_);
    posed_now_.clear();
    ++frames_;
    posed_area_ = 0;

    fetch_room_art(list);
    cache_.release();
    draw_calls_ = batch_.take_draw_calls();
}

// A room's first frame lies under a fade, which is the one time when reading from disk can't be
// seen.
void Renderer::fetch_room_art(const DrawList& list) {
    if (list.room_art == room_art_) return;
    room_art_ = list.room_art;
    if (!room_art_) return;
    std::vector<std::pair<Sprite, int>> frames;
    for (const Sprite sprite : *room_art_) frames.emplace_back(sprite, 0);
    cache_.gather(std::move(frames));
}

void Renderer::run_pass(const std::vector<DrawCommand>& commands, float brightness) {
    brightness_ = brightness;
    shader_ = {};
    look_over(commands);
    pose_for_pass(commands);
    batch_.aim(screen_.target, screen_.fresh, screen_hidden_);
    for (std::size_t index = 0; index < commands.size(); ++index) {
        sight_ = &sights_[index];
        next_tile_ = sight_->first;
        std::visit([this](const auto& each) { draw(each); }, commands[index]);
    }
    sight_ = nullptr;
    draw(SetTarget{Surface::none});
    batch_.finish();
    screen_.fresh = false;
}

// What a command may hide, and what of it may be hidden.
struct Renderer::Shape {
    Box bounds;
    bool opaque = false;
    bool cuttable = false;  // can be drawn in parts
};

void Renderer::look_over(const std::vector<DrawCommand>& commands) {
    // Forward, the target of each command, and what it takes up there.
    std::vector<Surface> targets(commands.size());
    std::vector<std::vector<Shape>> shapes(commands.size());
    std::vector<bool> pieced(commands.size());  // a large sprite, a stretch of squares a piece
    std::map<Surface, int> pictures;            // how often each surface is drawn in this pass
    Surface target = Surface::none;
    const auto shape_of = [&](const DrawSprite& sprite) -> std::optional<Shape> {
        if (!sprite.sprite || !(sprite.alpha > 0)) return std::nullopt;
        const FrameInfo frame = frame_drawn(sprite);
        if (frame.width == 0 || frame.height == 0) return std::nullopt;
        const bool upright = texel_for_pixel(sprite);
        const Box bounds = bounds_of(corners_of(sprite, frame, upright ? 0 : 0.5f));
        return Shape{
            .bounds = bounds,
            .opaque = upright && sprite.alpha >= 1 &&
                      cache_.known_opaque(sprite.sprite, sprite.sprite.frame_at(sprite.frame)),
            .cuttable = upright && bounds.width() * bounds.height() >= worth_cutting};
    };
    for (std::size_t index = 0; index < commands.size(); ++index) {
        targets[index] = target;
        std::vector<Shape>& mine = shapes[index];
        const auto add = [&](const std::optional<Shape>& shape) {
            mine.push_back(shape.value_or(Shape{}));
        };
        // An upright frame in squares: a piece for each stretch of squares alike, but empty ones.
        const auto add_pieces = [&](const DrawSprite& sprite) {
            if (!sprite.sprite || !(sprite.alpha > 0) || !texel_for_pixel(sprite)) return false;
            const int index = sprite.sprite.frame_at(sprite.frame);
            const Cells* cells = cache_.known_cells(sprite.sprite, index);
            if (!cells) return false;
            const FrameInfo frame = frame_drawn(sprite);
            for_each_stretch(*cells, frame, [&](const Box& texels, Cells::Kind kind) {
                add(Shape{.bounds = bounds_of(corners_of(sprite, frame, texels.left, texels.top,
                                                         texels.right, texels.bottom)),
                          .opaque = kind == Cells::opaque && sprite.alpha >= 1,
                          .cuttable = true});
            });
            return true;
        };
        std::visit(overloaded{
                       [&](const DrawSprite& sprite) {
                           pieced[index] = add_pieces(sprite);
                           if (!pieced[index]) add(shape_of(sprite));
                       },
                       [&](const DrawRectangle& rectangle) {
                           const Box& box = rectangle.box;
                           add(Shape{.bounds = box,
                                     .opaque = rectangle.alpha >= 1,
                                     .cuttable = box.width() * box.height() >= worth_cutting});
                       },
                       [&](const DrawTiles& map) {
                           for_each_tile(map, [&](const DrawSprite& tile) { add(shape_of(tile)); });
                       },
                       [&](const SetTarget& change) { target = change.surface; },
                       [&](const DrawSurface& picture) {
                           ++pictures[picture.surface];
                           add(Shape{.bounds = screen, .cuttable = true});
                       },
                       [&](const SetShader&) {},
                   },
                   commands[index]);
    }

    // Backward, what each shows of what comes after it.
    sights_.assign(commands.size(), {});
    parts_.clear();
    tiles_shown_.clear();
    Cover cover;
    std::map<Surface, Cover> under;  // what hides the one picture of a surface, shrunk
    const Cover nothing;
    std::vector<bool> shown;
    for (std::size_t index = commands.size(); index-- > 0;) {
        const Surface target = targets[index];
        const auto hiding = under.find(target);
        const Cover& hides = target == Surface::none ? cover
                             : hiding != under.end() ? hiding->second
                                                     : nothing;
        const std::vector<Shape>& mine = shapes[index];
        if (std::holds_alternative<DrawTiles>(commands[index])) {
            // Later tiles of a map lie over earlier ones where they overlap.
            shown.assign(mine.size(), true);
            for (std::size_t tile = mine.size(); tile-- > 0;) {
                shown[tile] = !hides.hides(mine[tile].bounds);
                if (target == Surface::none && mine[tile].opaque) cover.hide(mine[tile].bounds);
            }
            sights_[index] = {.first = int(tiles_shown_.size()), .count = int(mine.size())};
            tiles_shown_.insert(tiles_shown_.end(), shown.begin(), shown.end());
            continue;
        }
        if (pieced[index]) {
            const int first = int(parts_.size());
            for (const Shape& piece : mine) {
                if (hides.hides(piece.bounds)) continue;
                seen_.clear();
                hides.parts_in_sight(piece.bounds, seen_);
                for (const Box& box : seen_) parts_.push_back({box, piece.opaque});
            }
            for (const Shape& piece : mine) {
                if (target == Surface::none && piece.opaque) cover.hide(piece.bounds);
            }
            const int count = int(parts_.size()) - first;
            sights_[index] = count == 0
                                 ? Sight{.kind = Sight::hidden}
                                 : Sight{.kind = Sight::in_parts, .first = first, .count = count};
            continue;
        }
        if (mine.empty()) continue;
        sights_[index] = sight_of(mine.front(), hides);
        if (const auto* picture = std::get_if<DrawSurface>(&commands[index])) {
            if (target == Surface::none && pictures[picture->surface] == 1) {
                under[picture->surface] = cover.shrunk(shimmer_reach);
            }
        } else if (target == Surface::none && mine.front().opaque) {
            cover.hide(mine.front().bounds);
        }
    }
    // Every pixel that something opaque covers ends up as it paints it.
    screen_hidden_ = cover.hides(screen);
}

Renderer::Sight Renderer::sight_of(const Shape& shape, const Cover& cover) {
    if (shape.bounds.empty() || cover.hides(shape.bounds)) return {.kind = Sight::hidden};
    if (!shape.cuttable) return {};
    seen_.clear();
    cover.parts_in_sight(shape.bounds, seen_);
    if (seen_.size() == 1 && seen_.front() == shape.bounds) return {};
    const int first = int(parts_.size());
    for (const Box& box : seen_) parts_.push_back({box});
    return {.kind = Sight::in_parts, .first = first, .count = int(seen_.size())};
}

void Renderer::present(const Box& where, const Target& window, bool fresh) {
    const bool whole = where.width() % screen_width == 0 && where.height() % screen_height == 0;
    const float zoom = std::max(float(where.height()) / screen_height, 1.f);
    batch_.aim(window, fresh);
    batch_.add_picture(*unscaled_, where, whole ? Brush::plain : Brush::upscale, 1, {zoom, zoom});
}

void Renderer::draw(const DrawSprite& sprite) {
    if (!sight_ || sight_->kind == Sight::whole) return draw_sprite(sprite);
    if (sight_->kind == Sight::in_parts) {
        draw_sprite(sprite, std::span(parts_).subspan(sight_->first, sight_->count));
    }
}

// With `parts`, only the parts of the screen that they cover.
void Renderer::draw_sprite(const DrawSprite& sprite, std::span<const Part> parts) {
    std::optional<Quad> quad = quad_of(sprite);
    if (!quad) return;
    const int index = sprite.sprite.frame_at(sprite.frame);
    const std::optional<Fit> fit = fit_of(sprite, *quad, surface_ != Surface::none);
    if (fit == Fit::turned) {
        if (parts.empty() && draw_posed(*quad, sprite.sprite, index)) return;
    } else if (fit) {
        const std::optional<Posing> posing = posing_of(*quad, sprite.sprite, index, *fit);
        if (const std::optional<Box> place = posing ? place_of(posing->pose) : std::nullopt) {
            return draw_parts(posed_quad(*posing, *place), parts);
        }
    }
    show_texels(*quad, cached(sprite.sprite, index));
    const Cells* cells = cache_.known_cells(sprite.sprite, index);
    if (parts.empty() && cells && !texel_for_pixel(sprite)) {
        return draw_by_cells(sprite, frame_drawn(sprite), *quad, *cells, quad->style.feather);
    }
    draw_parts(*quad, parts);
}

// The quad of a sprite, but for where its texels lie: those are counted from its frame's (0, 0).
std::optional<Quad> Renderer::quad_of(const DrawSprite& sprite) const {
    if (!sprite.sprite || !(sprite.alpha > 0)) return std::nullopt;
    const FrameInfo frame = frame_drawn(sprite);
    // A slanted edge is faded out over one more texel, or it would be jagged.
    const bool slanted = std::fmod(sprite.angle, 90.f) != 0;
    const bool flash = shader_.shader == Shader::shd_hit;

    Quad quad{.corners = corners_of(sprite, frame, slanted ? 0.5f : 0)};
    quad.area = area_in_sight(quad.corners);
    if (!(quad.area > 0) || frame.width == 0 || frame.height == 0) return std::nullopt;
    quad.style.tint = tint(sprite.blend, sprite.alpha);
    quad.style.feather = slanted;
    quad.style.flash = flash;
    quad.brush = whole_texels(sprite) && !flash ? Brush::plain : Brush::smooth;
    recolour(quad, sprite.sprite);
    return quad;
}

// With no parts, the whole quad.
void Renderer::draw_parts(const Quad& quad, std::span<const Part> parts) {
    if (parts.empty()) return batch_.add(quad, cache_.texture());

    // Upright and whole-pixelled: a texel for each pixel, one way or the other along each side.
    const Quad::Corner& first = quad.corners[0];
    const Quad::Corner& last = quad.corners[2];
    const float across = (last.u - first.u) / (last.x - first.x);
    const float down = (last.v - first.v) / (last.y - first.y);
    for (const auto& [part, opaque] : parts) {
        Quad piece = quad;
        piece.corners = corners_over(part, [&](int x, int y) {
            return std::pair{first.u + (x - first.x) * across, first.v + (y - first.y) * down};
        });
        piece.area = float(part.width()) * float(part.height());
        if (opaque && piece.brush == Brush::plain && piece.style.tint[3] == 1) {
            piece.brush = Brush::opaque;
        }
        batch_.add(piece, cache_.texture());
    }
}

// A turned or scaled frame, but for its empty squares. Only its outer edges are feathered.
void Renderer::draw_by_cells(const DrawSprite& sprite, const FrameInfo& frame, const Quad& whole,
                             const Cells& cells, bool slanted) {
    const float margin = slanted ? 0.5f : 0;
    const Box& texels = cached(sprite.sprite, sprite.sprite.frame_at(sprite.frame)).box;
    for_each_stretch(cells, frame, [&](const Box& part, Cells::Kind) {
        const auto out = [&](int edge, int frame_edge, float by) {
            return edge == frame_edge ? edge + by : float(edge);
        };
        Quad piece = whole;
        piece.corners = corners_of(sprite, frame, out(part.left, 0, -margin),
                                   out(part.top, 0, -margin), out(part.right, frame.width, margin),
                                   out(part.bottom, frame.height, margin));
        piece.area = area_in_sight(piece.corners);
        if (!(piece.area > 0)) return;
        for (Quad::Corner& corner : piece.corners) {
            corner.u += texels.left;
            corner.v += texels.top;
        }
        batch_.add(piece, cache_.texture());
    });
}

// Larger poses are too few to be worth their room in the texture.
constexpr int largest_pose = 256;
// Where poses are drawn, before they are copied into the texture.
constexpr int pose_sheet_size = 1024;
// Pixels posed in a frame, at most, unless a single pose is larger.
constexpr int most_posed = 128 * 1024;
// A pose that found no room in the texture is not tried again for this many frames.
constexpr std::uint64_t refusal = 2 * 60;

// How a sprite's pose would fit it, if it has one.
std::optional<Renderer::Fit> Renderer::fit_of(const DrawSprite& sprite, const Quad& quad,
                                              bool into_surface) {
    if (quad.style.flash) return std::nullopt;
    if (into_surface) {
        if (quad.brush == Brush::plain && texel_for_pixel(sprite)) return Fit::halved;
        return std::nullopt;
    }
    if (quad.brush >= Brush::smooth) return Fit::turned;
    return std::nullopt;
}

// A quad's pose on the target it is drawn to. On the screen, a pose is of where the quad lies; in a
// surface, only of the way it lies on the surface's pixels, so that four poses serve a frame
// wherever it is drawn there.
std::optional<Renderer::Posing> Renderer::posing_of(const Quad& quad, Sprite sprite, int frame,
                                                    Fit fit) {
    Posing posing{
        .pose = {sprite->index, frame, quad.corners, quad.style.feather, quad.style.shifts, fit},
        .quad = quad,
        .sprite = sprite,
        .frame = frame,
        .scale = fit == Fit::halved ? 0.5f : 1};
    std::array<Quad::Corner, 4> placed = quad.corners;
    for (Quad::Corner& corner : placed) {
        corner.x *= posing.scale;
        corner.y *= posing.scale;
    }
    posing.box = bounds_of(placed);
    const int largest = fit == Fit::turned ? largest_pose : pose_sheet_size;
    if (posing.box.width() > largest || posing.box.height() > largest) return std::nullopt;
    if (fit != Fit::turned) {
        const float left = float(posing.box.left) / posing.scale,
                    top = float(posing.box.top) / posing.scale;
        for (Quad::Corner& corner : posing.pose.corners) {
            corner.x -= left;
            corner.y -= top;
        }
    }
    return posing;
}

// The quad that draws a pose from where it lies in the texture, upside down as the sheet's rows.
Quad Renderer::posed_quad(const Posing& posing, const Box& place) {
    const float scale = 1 / posing.scale;
    const float left = float(posing.box.left) * scale, top = float(posing.box.top) * scale,
                right = float(posing.box.right) * scale, bottom = float(posing.box.bottom) * scale;
    return {.corners = {{{left, top, float(place.left), float(place.bottom)},
                         {right, top, float(place.right), float(place.bottom)},
                         {right, bottom, float(place.right), float(place.top)},
                         {left, bottom, float(place.left), float(place.top)}}},
            .style = {.tint = posing.quad.style.tint,
                      .frame = {short(place.left), short(place.top), short(place.right),
                                short(place.bottom)}},
            .area = posing.quad.area};
}

bool Renderer::refused(const Pose& pose) {
    if (refused_.size() > 1024)
        std::erase_if(refused_, [&](const auto& each) { return each.second <= frames_; });
    const auto found = refused_.find(pose);
    return found != refused_.end() && found->second > frames_;
}

std::optional<Box> Renderer::place_of(const Pose& pose) {
    const auto key = pose_keys_.find(pose);
    return key == pose_keys_.end() ? std::nullopt : cache_.drawn(key->second);
}

// A turned or scaled frame is posed only once it has stayed where it is for a frame; but then it
// is, at the end of the next one.
bool Renderer::draw_posed(const Quad& quad, Sprite sprite, int frame) {
    const std::optional<Posing> posing = posing_of(quad, sprite, frame, Fit::turned);
    if (!posing) return false;
    posed_now_.insert(posing->pose);
    const std::optional<Box> place = place_of(posing->pose);
    if (!place) {
        if (posed_before_.contains(posing->pose) && !refused(posing->pose)) {
            to_pose_.push_back(*posing);
        }
        return false;
    }
    batch_.add(posed_quad(*posing, *place), cache_.texture());
    return true;
}

// A frame into a surface is posed the first time it is drawn there, before the pass that draws it.
void Renderer::pose_for_pass(const std::vector<DrawCommand>& commands) {
    Surface target = Surface::none;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (const auto* change = std::get_if<SetTarget>(&commands[index])) target = change->surface;
        if (const auto* shader = std::get_if<SetShader>(&commands[index])) shader_ = *shader;
        const auto* sprite = std::get_if<DrawSprite>(&commands[index]);
        if (!sprite || target == Surface::none || sights_[index].kind == Sight::hidden) continue;
        const std::optional<Quad> quad = quad_of(*sprite);
        if (!quad || fit_of(*sprite, *quad, true) != Fit::halved) continue;
        const int frame = sprite->sprite.frame_at(sprite->frame);
        const std::optional<Posing> posing = posing_of(*quad, sprite->sprite, frame, Fit::halved);
        if (posing && !place_of(posing->pose) && !refused(posing->pose)) {
            to_pose_.push_back(*posing);
        }
    }
    shader_ = {};
    make_poses();
}

// Draws the new poses into the sheet, and copies them into the texture from there.
void Renderer::make_poses() {
    if (to_pose_.empty()) return;
    constexpr int sheet = pose_sheet_size;
    if (!pose_sheet_) pose_sheet_.emplace(WindowSize{sheet, sheet});
    if (pose_keys_.size() > 4096) pose_keys_.clear();  // those left in the texture fall out
    // Laid out in rows from the sheet's top, which is cleared only as far down as they reach.
    std::vector<std::pair<const Posing*, Box>> laid;
    int x = 0, y = 0, shelf = 0;
    for (const Posing& posing : to_pose_) {
        const Box& box = posing.box;
        if (x + box.width() > sheet) x = 0, y += std::exchange(shelf, 0);
        // The rest wait for another frame, so that a room's first frames take no longer.
        const int area = box.width() * box.height();
        if (y + box.height() > sheet || (posed_area_ > 0 && posed_area_ + area > most_posed)) break;
        posed_area_ += area;
        laid.emplace_back(&posing, box.moved(x - box.left, y - box.top));
        x += box.width();
        shelf = std::max(shelf, box.height());
    }
    batch_.aim({&*pose_sheet_, {sheet, sheet}}, false);
    batch_.clear({0, 0, sheet, y + shelf});
    std::vector<std::pair<Box, Box>> drawn;  // in the sheet, and in the texture
    for (const auto& [posing, box] : laid) {
        const auto known = pose_keys_.find(posing->pose);
        if (known != pose_keys_.end() && cache_.drawn(known->second)) continue;  // shown twice
        const TextureSpace::Key key = next_pose_key_++;
        const std::optional<Box> place = cache_.make_room(key, box.width(), box.height());
        if (!place) {
            refused_[posing->pose] = frames_ + refusal;
            continue;
        }
        pose_keys_[posing->pose] = key;
        Quad piece = posing->quad;
        for (Quad::Corner& corner : piece.corners) {
            corner.x = corner.x * posing->scale + float(box.left - posing->box.left);
            corner.y = corner.y * posing->scale + float(box.top - posing->box.top);
        }
        piece.style.tint = {1, 1, 1, 1};
        // Into a surface, a frame is filtered as it is drawn smaller.
        if (posing->pose.fit == Fit::halved) piece.brush = Brush::filtered;
        show_texels(piece, cached(posing->sprite, posing->frame));
        batch_.add(piece, cache_.texture());
        drawn.emplace_back(box, *place);
    }
    batch_.finish();
    to_pose_.clear();
    for (const auto& [box, place] : drawn) {
        // The sheet's rows count from its bottom.
        cache_.copy_in(*pose_sheet_, {box.left, sheet - box.bottom, box.right, sheet - box.top},
                       place.left, place.top);
    }
}

void Renderer::draw(const DrawRectangle& rectangle) {
    if (!rectangle.box.overlaps(screen) || !(rectangle.alpha > 0)) return;
    if (sight_ && sight_->kind == Sight::hidden) return;
    const bool cut = sight_ && sight_->kind == Sight::in_parts;
    const std::span<const Part> parts =
        cut ? std::span(parts_).subspan(sight_->first, sight_->count) : std::span<const Part>{};
    const Part whole{rectangle.box};
    for (const auto& [part, opaque] : parts.empty() ? std::span(&whole, 1) : parts) {
        const float left = part.left, top = part.top, right = part.right, bottom = part.bottom;
        Quad quad{.corners = {{{left, top, 0.5, 0.5},
                               {right, top, 0.5, 0.5},
                               {right, bottom, 0.5, 0.5},
                               {left, bottom, 0.5, 0.5}}}};
        quad.area = area_in_sight(quad.corners);
        quad.style.tint = tint(rectangle.colour, rectangle.alpha);
        show_texels(quad, cached(Sprite{}, 0));
        batch_.add(quad, cache_.texture());
    }
}

void Renderer::draw(const DrawTiles& map) {
    for_each_tile(map, [&](const DrawSprite& tile) {
        if (!sight_ || tiles_shown_[next_tile_++]) draw_sprite(tile);
    });
}

void Renderer::draw(const SetTarget& change) {
    if (surface_ != Surface::none) {
        batch_.finish();
    } else if (change.surface != Surface::none) {
        batch_.flush();
        screen_.fresh = batch_.fresh();
    } else {
        return;
    }
    surface_ = change.surface;
    if (surface_ == Surface::none) {
        batch_.aim(screen_.target, screen_.fresh, screen_hidden_);
    } else {
        batch_.aim({&surface(surface_)}, true);
    }
}

// A surface holds what lies behind the heat of the escape. At half the resolution, which the
// shimmer hides, its layers cost a quarter as much to fill without a graphics card.
const gl::Framebuffer& Renderer::surface(Surface surface) {
    return surfaces_.try_emplace(surface, WindowSize{screen_width / 2, screen_height / 2})
        .first->second;
}

void Renderer::draw(const DrawSurface& picture) {
    const auto found = surfaces_.find(picture.surface);
    if (found == surfaces_.end() || picture.surface == surface_) return;
    const bool hot = shader_.shader == Shader::shd_panicbg && shader_.panic > 0;
    // The root lets the first minute of an escape show some heat too.
    const float panic = hot ? std::sqrt(std::min(shader_.panic, 1.f)) : 0;
    const float turns = std::fmod(shader_.time, shimmer_seconds) / shimmer_seconds;
    if (sight_ && sight_->kind == Sight::hidden) return;
    seen_.clear();
    if (sight_ && sight_->kind == Sight::in_parts) {
        for (const Part& part : std::span(parts_).subspan(sight_->first, sight_->count)) {
            seen_.push_back(part.box);
        }
    }
    if (!hot)
        return batch_.add_picture(found->second, screen, Brush::plain, brightness(), {}, seen_);
    // The heat shimmers a picture that is blurred already: at the surface's resolution, and then
    // scaled up smoothly, it costs a quarter as much without a graphics card and looks the same.
    if (!heat_) heat_.emplace(WindowSize{screen_width / 2, screen_height / 2});
    batch_.flush();
    screen_.fresh = batch_.fresh();
    // What the picture leaves out lies under what hides it.
    batch_.aim({&*heat_, {screen_width, screen_height}}, true, true);
    batch_.add_picture(found->second, screen, Brush::shimmer, brightness(), {panic, turns}, seen_);
    batch_.aim(screen_.target, screen_.fresh, screen_hidden_);
    batch_.add_picture(*heat_, screen, Brush::filtered, 1, {}, seen_);
}

void Renderer::draw(const SetShader& shader) { shader_ = shader; }

std::array<float, 4> Renderer::tint(Colour colour, float alpha) const {
    const float opacity = std::min(alpha, 1.f);
    const float scale = opacity * brightness() / 255;
    return {colour.red * scale, colour.green * scale, colour.blue * scale, opacity};
}

void Renderer::recolour(Quad& quad, Sprite sprite) const {
    const Sprite palette = shader_.palette;
    if (shader_.shader != Shader::shd_palette || !palette || Sprite(sprite->palette) != palette) {
        return;
    }
    if (shader_.column <= 0 || shader_.column >= std::ssize(palette->columns)) return;
    if (palette->columns[shader_.column] == palette->columns[0]) return;
    for (int swatch = 0; swatch < swatches_per_column; ++swatch) {
        const Colour drawn = palette->columns[0][swatch];
        const Colour wanted = palette->columns[shader_.column][swatch];
        quad.style.shifts[swatch] = {short(wanted.red - drawn.red),
                                     short(wanted.green - drawn.green),
                                     short(wanted.blue - drawn.blue)};
    }
    quad.brush = Brush::swapped;
}

// With no sprite, a white texel.
Texels Renderer::cached(Sprite sprite, int frame) {
    const auto find = [&] { return sprite ? cache_.frame(sprite, frame) : cache_.white(); };
    if (const std::optional<Texels> texels = find()) return *texels;
    // This frame alone has filled the cache. Once it is drawn so far, its art may be replaced.
    batch_.flush();
    cache_.release();
    if (const std::optional<Texels> texels = find()) return *texels;
    throw std::runtime_error(std::string(sprite.name()) + " is too large to draw");
}

}  // namespace draskel
