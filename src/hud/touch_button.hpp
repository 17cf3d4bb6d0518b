// The on-screen buttons that press keys for a finger or the mouse, and the editor that lays them
// out.
#pragma once

#include <string>
#include <string_view>

#include "core/world.hpp"
#include "hud/touch_layout.hpp"

namespace draskel {

// Its position is in GUI pixels.
struct obj_virtual_controller final : Instance {
    static constexpr Kind own_kind = Kind::obj_virtual_controller;
    static constexpr Timer load_timer{0};

    FirstCode keycode;
    SecondCode keycode2;
    Sprite mysprite, spr_pressed;
    Colour realcolor;
    Real myusualalpha = 0.5;

    Lockable buttonlockable;  // a tap latches the keys, and the next lets them go
    bool pressed = false;     // latched

    Region vkeychecker = Region::none, vkeychecker2 = Region::none;
    bool vkeycounter = false;  // the regions are made

    bool mouseon = false;  // being dragged
    Real old_button_x, old_button_y;
    bool pulse = true;  // its opacity is rising

    Prompt prompt_id = Prompt::none;
    std::string last_entry;

    bool does(Job job) const { return keycode == FirstCode(job); }
    bool is_tool() const;
    bool savable() const;
    ButtonRecord record() const;
    // A button is touched by the shape of the sprite that it shows.
    void show(Sprite picture);

    void prepare(FieldReader& fields) override;
    void create(World& world) override;
    void game_start(World& world) override;
    void destroy(World& world) override;
    void prompt_answered(World& world, const PromptAnswer& answer) override;
    void begin_step(World& world) override;
    void on_timer(World& world, Timer timer) override;
    void step(World& world) override;
    void draw(World&, Canvas&) override {}
    void draw_gui(World& world, Canvas& canvas) override;

private:
    std::string_view command() const;
    bool toggles_binds() const;
    bool runs_as_bind(const World& world) const;
    void set_latch(World& world, bool latched);
    void make_regions(World& world);
    void remove_regions(World& world);
    void tap(World& world);
    void rest(World& world);
    void be_edited(World& world);
    void throb();
    void drag(World& world);
};

obj_virtual_controller& createvbutton(World& world, const ButtonRecord& record);

// Replaces the savable buttons from the file (no text, or "load"), the built-in layout ("default")
// or a JSON text. A text that doesn't decode changes nothing.
void virtual_key_load(World& world, std::string_view text = "");
void virtual_key_save(World& world, bool to_clipboard = false);

// A tap on one of the editor's tools, and the answer to the prompt that it may open.
void use_tool(World& world, obj_virtual_controller& tool);
void add_button(World& world, std::string_view entry);
void processedit(World& world, std::string_view text);

// Runs a line of the debug console.
void processcommand(World& world, std::string_view line);

}  // namespace draskel
