// What the game keeps outside its instances. A restart puts all of it back as written here.
#pragma once

#include <array>
#include <string>

#include "core/keys.hpp"
#include "core/used_list.hpp"
#include "engine/audio.hpp"
#include "engine/names.hpp"
#include "engine/real.hpp"

namespace draskel {

// Best first.
enum class Rank : std::uint8_t { s, a, b, c, d, none };

enum class Level : std::uint8_t {
    entrance,
    medieval,
    ruin,
    dungeon,
    chateau,
    strongcold,
    vexochallenge,
    desert,
    mansion,
    factory,
    sewer,
    freezer,
    none,
};

inline constexpr int toppin_count = 5;

// A level's results as they were last read from the save file.
struct LevelRecord {
    int highscore = 0;
    std::array<bool, toppin_count> toppins{};
    int secret = 0;
    bool treasure = false;
    Rank rank = Rank::none;
};

struct Globals {
    // The run.
    int collect = 0, collectN = 0;  // the two players' points
    int combo = 0;
    Real combotime;
    int playerhealth = 5;
    int hurtcounter = 0, hurtmilestone = 3;
    int pizzacoin = 0;
    int secretfound = 0;
    int golfhit = 0;
    Real style;
    int stylethreshold = 0;
    bool key_inv = false;
    bool treasure = false;
    bool shroomfollow = false, cheesefollow = false, tomatofollow = false;
    bool sausagefollow = false, pineapplefollow = false;
    int toppintotal = 1;  // one more than the toppins freed
    UsedList saveroom;    // broken, taken, opened or found
    UsedList baddieroom;  // defeated

    // The escape.
    bool panic = false;
    bool panicbg = true;
    int minutes = 0, seconds = 59;
    int wave = 0, maxwave = 0;  // its steps: spent, and in all

    // Modes and fights.
    bool coop = false;
    bool vexochallenge = false;
    bool timeattack = false;
    int taminutes = 0, taseconds = 0;
    bool miniboss = false;
    int boxhp = 20;
    std::array<int, 5> boxlist{};
    int bosshealth = 0;
    bool cowboyhat = false;
    int daytime = 0;
    enum class DayMode : std::uint8_t { day, night } daymode = DayMode::day;

    // Results.
    Real srank, arank, brank, crank;  // the points that each rank needs
    Rank rank = Rank::none;
    std::string progress;  // the family of the last room with an exit gate
    std::array<LevelRecord, static_cast<std::size_t>(Level::none)> records{};
    Rank strongcoldtime = Rank::none;
    bool treasure1 = false, treasure2 = false;

    // Achievements.
    bool KAVOshotgunvexo = false, KAVOdungeonbackup = false, KAVOsrank = false;
    bool KAVOvexosrank = false, KAVOcombo10 = false, KAVOsecret = false;
    bool KAVOknight = false, KAVOtoppin = false, KAVOtreasure = false;
    int KAVOshotgunvexonumber = 0;
    bool KAVOknighttaken = false;

    // Settings.
    int option_fullscreen = 1;  // as stored: 0 is full screen
    int option_resolution = 1;
    Bindings bindings, bindingsN;
    Voice music = Voice::none;

    // The touch layout editor.
    bool movingvkeys = false;
    Id selectedvbutton = Id::none;
    bool vkeysgridmode = false;
    Real vkeysgrid_size = 16;
    int vkcount = 0;
    bool showbinds = true;

    LevelRecord& record(Level level) { return records[static_cast<std::size_t>(level)]; }
    int& score_of(int player_number) { return player_number == 2 ? collectN : collect; }
    int clock_seconds() const { return minutes * 60 + seconds; }
};

}  // namespace draskel
