#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/draw_list.hpp"
#include "platform/batch.hpp"
#include "platform/cover.hpp"
#include "platform/sprite_cache.hpp"

namespace draskel {

// Draws a step's list with the current OpenGL context. Throws if an atlas cannot be read.
class Renderer {
public:
    explicit Renderer(AtlasReader atlases);

    void render(const DrawList& list, const Target& window);

    // How many the last list took.
    int draw_calls() const { return draw_calls_; }

private:
    // A target of the screen's size, and whether a pass has yet to put anything there.
    struct Screen {
        Target target;
        bool fresh = true;
    };

    // What of each command shows: worked out before a pass is drawn, from its last command to its
    // first, since only what comes later can hide it.
    struct Sight {
        enum Kind : std::uint8_t { whole, hidden, in_parts } kind = whole;
        int first = 0, count = 0;  // its parts; for a tile map, the flags of its tiles
    };
    struct Shape;
    // A part of the screen where a command shows.
    struct Part {
        Box box;
        bool opaque = false;
    };

    // A turned or scaled frame as it lies on the screen. While it stays there, it is drawn texel
    // for pixel from a copy in the texture of how it was drawn once: the HUD leans by a degree and
    // the touch buttons are enlarged, and without a graphics card such pixels cost several times as
    // much as the rest.
    // How a frame lies on the pixels of its target, as far as its pose tells.
    enum class Fit : std::uint8_t {
        turned,  // on the screen, turned or scaled
        halved,  // in a surface, texel for two pixels each way
    };
    struct Pose {
        int sprite = 0, frame = 0;
        std::array<Quad::Corner, 4> corners;  // texels counted from the frame's (0, 0)
        std::int16_t feather = 0;
        std::array<std::array<std::int16_t, 4>, swatches_per_column> shifts{};
        Fit fit = Fit::turned;

        auto operator<=>(const Pose&) const = default;
    };
    struct Posing {
        Pose pose;
        Quad quad;
        Sprite sprite;
        int frame = 0;
        Box box;          // where it lies, in its target's own pixels
        float scale = 1;  // from the screen's pixels to those
    };

    void look_over(const std::vector<DrawCommand>& commands);
    Sight sight_of(const Shape& shape, const Cover& cover);

    void fetch_room_art(const DrawList& list);
    void run_pass(const std::vector<DrawCommand>& commands, float brightness);
    void present(const Box& where, const Target& window, bool fresh);

    void draw(const DrawSprite& sprite);
    void draw_sprite(const DrawSprite& sprite, std::span<const Part> parts = {});
    std::optional<Quad> quad_of(const DrawSprite& sprite) const;
    void draw_parts(const Quad& quad, std::span<const Part> parts);
    void draw_by_cells(const DrawSprite& sprite, const FrameInfo& frame, const Quad& whole,
                       const Cells& cells, bool slanted);
    static std::optional<Fit> fit_of(const DrawSprite& sprite, const Quad& quad, bool into_surface);
    std::optional<Posing> posing_of(const Quad& quad, Sprite sprite, int frame, Fit fit);
    static Quad posed_quad(const Posing& posing, const Box& place);
    std::optional<Box> place_of(const Pose& pose);
    bool refused(const Pose& pose);
    bool draw_posed(const Quad& quad, Sprite sprite, int frame);
    void pose_for_pass(const std::vector<DrawCommand>& commands);
    void make_poses();
    void draw(const DrawRectangle& rectangle);
    void draw(const DrawTiles& map);
    void draw(const SetTarget& change);
    void draw(const DrawSurface& picture);
    void draw(const SetShader& shader);

    float brightness() const { return surface_ == Surface::none ? brightness_ : 1; }
    std::array<float, 4> tint(Colour colour, float alpha) const;
    void recolour(Quad& quad, Sprite sprite) const;
    Texels cached(Sprite sprite, int frame);
    const gl::Framebuffer& surface(Surface surface);

    Batch batch_;
    SpriteCache cache_;
    std::map<Surface, gl::Framebuffer> surfaces_;
    std::optional<gl::Framebuffer> unscaled_;  // the picture, when the window is another size
    std::optional<gl::Framebuffer> heat_;      // a surface's picture as it shimmers
    std::optional<gl::Framebuffer> pose_sheet_;

    std::set<Pose> posed_now_, posed_before_;  // in this frame and the last
    std::map<Pose, TextureSpace::Key> pose_keys_;
    TextureSpace::Key next_pose_key_ = SpriteCache::first_drawn_key;
    std::vector<Posing> to_pose_;
    std::map<Pose, std::uint64_t> refused_;  // until which frame
    std::uint64_t frames_ = 0;
    int posed_area_ = 0;  // in this frame

    std::shared_ptr<const std::vector<Sprite>> room_art_;  // as last fetched

    std::vector<Sight> sights_;  // by command
    std::vector<Part> parts_;
    std::vector<Box> seen_;  // scratch
    std::vector<bool> tiles_shown_;
    const Sight* sight_ = nullptr;  // of the command being drawn
    int next_tile_ = 0;

    Screen screen_;
    bool screen_hidden_ = false;  // by what is opaque in the pass, so it needs no clearing
    Surface surface_ = Surface::none;
    SetShader shader_;
    float brightness_ = 1;
    int draw_calls_ = 0;
};

}  // namespace draskel
