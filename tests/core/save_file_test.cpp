/*
 * Exercises the save file through its three layers: a fake drive that counts its reads and writes
 * and can be made to fail, the storage that holds changes until a commit, and the ini text on top.
 * The first tests cover how hand-edited text is read and changed, the next when the disk is
 * touched and what a failure leaves behind. The last ones play the game on a failing drive and
 * look at the notice it draws, using helpers that turn drawing commands into boxes.
 */
#include "core/save_file.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "art/fonts.hpp"
#include "art/hud.hpp"
#include "engine/storage.hpp"
#include "levels/escape.hpp"
#include "support/drive.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using testing::HasSubstr;

// The order of the members matters: the storage is built on the drive, and the save file on the
// storage.
struct SaveFileTest : testing::Test {
    Drive drive;
    Storage storage = storage_on(drive);
    SaveFile save{storage};

    // Asking for the file creates an empty one if there is none, so a test for absence must use
    // on_disk.
    std::string& file() { return drive.files[std::string(SaveFile::name)]; }
    bool on_disk() const { return drive.files.contains(SaveFile::name); }
};

TEST_F(SaveFileTest, OnlyAFittingNumberIsANumber) {
    // None of the values below reads as 77, so a fallback cannot pass for a number that was read.
    constexpr int fallback = 77;
    const std::pair<std::string, int> cases[] = {
        {"12", 12},
        {" -3 \r", -3},
        {"\"1.000000\"", 1},
        {"2147483647", 2147483647},
        {"2147483648", fallback},
        {"-1e300", fallback},
        {"1e999", fallback},
        {"nan", fallback},
        {"inf", fallback},
        {"12abc", fallback},
        {"", fallback},
    };
    for (const auto& [value, number] : cases) {
        // The three bytes in front are the UTF-8 byte order mark, which must not hide the first
        // section.
        storage.write(SaveFile::name, "\xef\xbb\xbf[A]\nb=" + value + "\n");
        EXPECT_EQ(save.number("A", "b", fallback), number) << value;
    }
}

TEST_F(SaveFileTest, AWriteKeepsWhatItDoesNotKnow) {
    using namespace std::string_literals;
    // The s suffix keeps what follows the zero byte, where a plain literal would end.
    file() = "[Ranks]\nruin=\"b\"\nmoon=s\nnonsense\n\0\n[Mods]\nhat=tall\n"s;
    EXPECT_EQ(save.text("Ranks", "ruin", "none"), "b");
    EXPECT_FALSE(save.has_section("Secret"));
    save.write("Ranks", "ruin", "a");
    save.write("Secret", "ruin", 4);
    storage.commit();

    EXPECT_THAT(file(), AllOf(HasSubstr("[Ranks]\nruin=a\nmoon=s\n"),
                              HasSubstr("[Mods]\nhat=tall\n"), HasSubstr("[Secret]\nruin=4")));
    save.erase();
    storage.commit();
    EXPECT_FALSE(on_disk());
    EXPECT_EQ(save.text("Ranks", "ruin", "none"), "none");
}

TEST_F(SaveFileTest, AHandEditedFileReadsAsMeant) {
    using namespace std::string_literals;
    // Names match in any case, a section's bracket need not close, and a lone carriage return or a
    // zero byte ends a line. An equals sign on the next line does not belong to the key above it.
    // A key with nothing after its sign is there but empty, and of repeated keys the last one
    // counts.
    const struct {
        std::string file;
        const char *section, *key, *text;
    } cases[] = {
        {"[ranks]\n Entrance = \"s\" \n", "Ranks", "ENTRANCE", "s"},
        {"[Ranks\nentrance=s\n", "Ranks", "entrance", "s"},
        {"[ A ] and more\r\nb=1\r\n", "A", "b", "1"},
        {"[A]\rb=1", "A", "b", "1"},
        {"[A]\0b=1"s, "A", "b", "1"},
        {"[A]\nb\n=1\nc =\n", "A", "b", "none"},
        {"[A]\nb\n=1\nc =\n", "A", "c", ""},
        {"b=1\n[A]\n", "A", "b", "none"},
        {"[A]\nb=1\n[B]\n[a]\nb=2\nb=3\n", "A", "b", "3"},
        {"[A]\n;b=1\n#b=2\n", "A", "b", "none"},
    };
    for (const auto& [file, section, key, text] : cases) {
        storage.write(SaveFile::name, file);
        EXPECT_EQ(save.text(section, key, "none"), text) << file;
    }
}

// Whatever a hand edit leaves, a write changes its own line or adds one, and keeps every other
// byte.
TEST_F(SaveFileTest, AWriteChangesOnlyItsOwnLine) {
    using namespace std::string_literals;
    const std::string long_line(1 << 20, 'x');
    const std::string binary = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x01=\xff"s;
    // A new line takes the line ending that the file uses. Spaces around a changed value stay,
    // though its quotes go. Where a section or key is repeated, the last one is changed, as that
    // is the one a read finds. In the case with [a] before a blank line, the new key goes above
    // the blank.
    const struct {
        std::string before;
        const char *section, *key, *value;
        std::string after;
    } cases[] = {
        {"[Ranks\nentrance=s\n", "Ranks", "ruin", "a", "[Ranks\nentrance=s\nruin=a\n"},
        {"[Ranks\nentrance=s\n", "Ranks", "entrance", "a", "[Ranks\nentrance=a\n"},
        {"[A]\nb\nc=1\n", "A", "c", "2", "[A]\nb\nc=2\n"},
        {"]\n[A]]\nb]=1\n", "A", "c", "2", "]\n[A]]\nb]=1\nc=2\n"},
        {"; mine\n\n[A]\n# pad\n  b = \"1\" \n\n[B]\n", "A", "b", "2",
         "; mine\n\n[A]\n# pad\n  b = 2 \n\n[B]\n"},
        {"[A]\r\nb=1\r\n", "A", "c", "2", "[A]\r\nb=1\r\nc=2\r\n"},
        {"[A]\r\nb=1\r\n", "C", "d", "2", "[A]\r\nb=1\r\n[C]\r\nd=2\r\n"},
        {"[A]\nb=1", "A", "c", "2", "[A]\nb=1\nc=2"},
        {"[A]\nb=1", "C", "d", "2", "[A]\nb=1\n[C]\nd=2\n"},
        {"\xef\xbb\xbf[A]\nb=1\n", "A", "b", "2", "\xef\xbb\xbf[A]\nb=2\n"},
        {"[A]\nb=1\n[B]\n[a]\nB=2\nb=3\n", "A", "b", "4", "[A]\nb=1\n[B]\n[a]\nB=2\nb=4\n"},
        {"[A]\nb=1\n[B]\n[a]\n\n", "A", "c", "4", "[A]\nb=1\n[B]\n[a]\nc=4\n\n"},
        {"[A]\0b=1\0c=2"s, "A", "b", "3", "[A]\0b=3\0c=2"s},
        {"[A]\n" + long_line + "\nb=1\n", "A", "b", "2", "[A]\n" + long_line + "\nb=2\n"},
        {binary, "A", "b", "1", binary + "\r\n[A]\r\nb=1\r\n"},
        {"", "A", "b", "1", "[A]\nb=1\n"},
    };
    // Only the start, for the case of a long line.
    const auto start = [](const std::string& text) { return text.substr(0, 80); };
    for (const auto& [before, section, key, value, after] : cases) {
        storage.write(SaveFile::name, before);
        save.write(section, key, value);
        storage.commit();
        // Counted after the first commit, so that writing the same value again can be shown to
        // cost no write.
        const int writes = drive.writes;
        save.write(section, key, value);
        storage.commit();
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print the whole megabyte of the long
        // line on a failure.
        EXPECT_TRUE(file() == after) << start(file()) << "\nfor\n" << start(before);
        EXPECT_EQ(drive.writes, writes) << start(before);
    }
}

TEST_F(SaveFileTest, WhatChangesNothingTouchesNoDisk) {
    file() = "[A]\nb=\"1.0\"\nc=\"s\"\n";
    for (int step = 0; step < 3; ++step) {
        // Values are compared by meaning: the quoted 1.0 already is the number 1, and the quoted s
        // the text s, so neither line is rewritten.
        save.write("A", "b", 1);
        save.write("A", "c", "s");
        storage.write(SaveFile::name, file());
        // A change that is taken back before the commit leaves nothing to write.
        storage.write(SaveFile::name, "[A]\nb=2\n");
        storage.write(SaveFile::name, file());
        storage.commit();
    }
    // One read serves all three rounds, as the text is then kept in memory.
    EXPECT_EQ(drive.reads, 1);
    EXPECT_EQ(drive.writes, 0);
}

// Reads see each change at once, and the disk sees them all together.
TEST_F(SaveFileTest, TheChangesBetweenCommitsAreOneWrite) {
    save.write("A", "b", 1);
    save.write("A", "c", 2);
    EXPECT_EQ(save.number("A", "b", 0) + save.number("A", "c", 0), 3);
    EXPECT_FALSE(on_disk());
    // The erase is overtaken by the next write before the commit, so the drive sees one write and
    // no removal.
    save.erase();
    save.write("A", "d", 4);
    storage.commit();
    storage.commit();
    EXPECT_EQ(drive.writes, 1);
    EXPECT_EQ(drive.removes, 0);
    EXPECT_EQ(file(), "[A]\nd=4\n");
}

TEST_F(SaveFileTest, AFailingDiskIsReportedOnceAndTriedAgainUntilItTakesTheChange) {
    save.write("A", "b", 0);
    // Puts b=0 on the disk while it still works, to tell the old file from the retried one later.
    storage.commit();
    drive.broken = true;
    testing::internal::CaptureStderr();
    for (int value = 1; value <= 5; ++value) {
        save.write("A", "b", value);
        storage.commit();
        storage.retry();
    }
    // Five values, each with a commit and a retry, yield a single message.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "draskel: can't write saveData.ini\n");
    EXPECT_EQ(save.number("A", "b", 0), 5);
    EXPECT_TRUE(storage.failing());

    // Choosing the same again changes nothing, and needn't: the retry takes it.
    save.write("A", "b", 5);
    storage.commit();
    drive.broken = false;
    // A drive that works again changes nothing by itself. The file stays old until the next retry.
    EXPECT_THAT(file(), HasSubstr("b=0"));
    const int writes = drive.writes;
    storage.retry();
    storage.retry();
    // The first retry writes and the second finds nothing left to do.
    EXPECT_EQ(drive.writes, writes + 1);
    EXPECT_THAT(file(), HasSubstr("b=5"));
    EXPECT_FALSE(storage.failing());
}

// A failed write leaves the old file or the new one, and nobody knows which.
TEST_F(SaveFileTest, AWriteThatFailedMayStillHaveLanded) {
    drive.lands_then_fails = true;
    save.write("A", "b", 1);
    testing::internal::CaptureStderr();
    storage.commit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "draskel: can't finish writing saveData.ini\n");
    EXPECT_TRUE(storage.failing());
    // The erase has to reach the disk although no write was ever reported as done. If the storage
    // took the failure to mean that there is no file, the one that landed would stay.
    save.erase();
    storage.commit();
    EXPECT_FALSE(on_disk());
    EXPECT_FALSE(storage.failing());
}

TEST_F(SaveFileTest, AnUnreadableFileIsLeftAlone) {
    file() = "[A]\nb=9\n";
    drive.unreadable = {std::string(SaveFile::name)};
    testing::internal::CaptureStderr();
    // An unreadable file reads as the fallback, and the storage is not failing yet, as there is
    // nothing to save.
    EXPECT_EQ(save.number("A", "b", 0), 0);
    EXPECT_FALSE(storage.failing());
    save.erase();
    save.write("A", "b", 1);
    storage.commit();
    storage.retry();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "draskel: can't read saveData.ini\n");
    // Changes live on in memory for the session, while the storage reports that it is failing.
    EXPECT_EQ(save.number("A", "b", 0), 1);
    EXPECT_TRUE(storage.failing());
    EXPECT_EQ(file(), "[A]\nb=9\n");
    // Not even the erase goes through, since progress that could not be read might be lost with
    // it.
    EXPECT_EQ(drive.writes + drive.removes, 0);
}

TEST_F(SaveFileTest, ACopyLosesTheDiskAndAMoveKeepsIt) {
    save.write("A", "b", 1);
    storage.commit();
    // The copy starts with the same text but keeps its changes to itself, and its commit reaches
    // no disk.
    Storage copy = storage;
    EXPECT_EQ(SaveFile(copy).number("A", "b", 0), 1);
    SaveFile(copy).write("A", "b", 2);
    copy.commit();
    EXPECT_EQ(save.number("A", "b", 0), 1);
    EXPECT_THAT(file(), HasSubstr("b=1"));

    Storage moved = std::move(storage);
    // A new SaveFile is made on the moved storage, as the fixture's one still refers to the
    // storage that was emptied.
    SaveFile(moved).write("A", "b", 3);
    moved.commit();
    EXPECT_THAT(file(), HasSubstr("b=3"));
}

// Where a sprite lies on the GUI.
Box box_of(const DrawSprite& drawn) {
    const FrameInfo& frame = drawn.sprite->frames[drawn.frame];
    // A negative scale mirrors the sprite and swaps its edges, hence the min and max. At 100 with
    // scale -2, offset 3 and size 10 the edges are 94 and 74, which gives 74 to 94. Rounding goes
    // outwards, so the box covers partly filled pixels too.
    const auto across = [](float at, float scale, int offset, int size) {
        const float a = at + offset * scale, b = at + (offset + size) * scale;
        return std::pair<int, int>(std::floor(std::min(a, b)), std::ceil(std::max(a, b)));
    };
    const auto [left, right] = across(drawn.x, drawn.xscale, frame.left, frame.width);
    const auto [top, bottom] = across(drawn.y, drawn.yscale, frame.top, frame.height);
    return {left, top, right, bottom};
}

std::vector<DrawSprite> sprites_of(const std::vector<DrawCommand>& commands) {
    std::vector<DrawSprite> sprites;
    for (const DrawCommand& command : commands) {
        if (const auto* sprite = std::get_if<DrawSprite>(&command)) sprites.push_back(*sprite);
    }
    return sprites;
}

// What one GUI has that the other lacks, where all else is alike.
std::vector<DrawSprite> added(const std::vector<DrawSprite>& with,
                              std::vector<DrawSprite> without) {
    // Scale is left out, so sprites that differ in nothing else count as the same.
    const auto same = [](const DrawSprite& a, const DrawSprite& b) {
        return a.sprite == b.sprite && a.frame == b.frame && a.x == b.x && a.y == b.y;
    };
    // Skips what both lists share at the front, then what they share at the back, and returns the
    // rest of the longer one. From a b n n c against a b c, first stops at 2 and last at 4, which
    // leaves n n. The first list must not be the shorter, or the unsigned difference of the sizes
    // wraps round.
    std::size_t first = 0, last = with.size();
    while (first < without.size() && same(with[first], without[first])) ++first;
    // Stops once only the surplus is left. This also keeps the index into the shorter list from
    // falling below first.
    while (last > first && last - first > with.size() - without.size() &&
           same(with[last - 1], without[last - 1 - (with.size() - without.size())])) {
        --last;
    }
    return {with.begin() + first, with.begin() + last};
}

Playtest in_a_room_on(Drive& drive) {
    return Playtest({{Room::rm_blank, R"(
        #..........#
        #.A........#
        ############)"}},
                    storage_on(drive));
}

// What the player sees of a disk that fails and then recovers: a few seconds of news each time.
TEST(SavingNotice, TellsThePlayerOnceWhenProgressCantBeSavedAndOnceWhenItCanAgain) {
    Drive drive;
    Playtest game = in_a_room_on(drive);
    // The notice must name the folder along with the news.
    const auto tells = [&](std::string_view news) {
        return game.reads(news) && game.reads(drive.folder);
    };
    // Both notices contain this word, so its absence means that neither is shown.
    EXPECT_FALSE(game.run(1).reads("SAVED"));

    drive.broken = true;
    game.world.save().write("Option", "resolution", 2);
    EXPECT_TRUE(game.run(1).reads("PROGRESS CANNOT BE SAVED"));
    EXPECT_TRUE(tells("PROGRESS CANNOT BE SAVED"));
    // Another failed try must not start the notice afresh. It is still up two seconds after this
    // one, and gone three seconds after the next.
    game.world.storage.retry();
    EXPECT_TRUE(game.run(2 * 60).reads("PROGRESS CANNOT BE SAVED"));
    game.world.storage.retry();
    EXPECT_FALSE(game.run(3 * 60).reads("SAVED"));

    drive.broken = false;
    game.world.storage.retry();
    EXPECT_TRUE(game.run(1).reads("PROGRESS IS SAVED AGAIN"));
    EXPECT_TRUE(tells("PROGRESS IS SAVED AGAIN"));
    EXPECT_THAT(drive.files["saveData.ini"], HasSubstr("resolution=2"));
    EXPECT_FALSE(game.run(5 * 60).reads("SAVED"));
}

TEST(SavingNotice, NamesAnyFolderInTheRoomThatItHas) {
    // The last letter takes two bytes in UTF-8, yet must come out as one question mark.
    std::string folder = "/home/zo\xc3\xab";
    // Forty times seven characters is 280, far more than fits on the screen, so the middle has to
    // give way to dots.
    for (int depth = 0; depth < 40; ++depth) folder += "/deeper";
    Drive drive{.folder = folder + "/draskel"};
    Playtest game(storage_on(drive));
    drive.broken = true;
    game.world.save().write("Option", "resolution", 2);
    game.run(1);
    // Both ends say the most: which disk, and which folder of it.
    EXPECT_TRUE(game.reads("/home/zo?/deeper/"));
    EXPECT_TRUE(game.reads("..."));
    EXPECT_TRUE(game.reads("/deeper/draskel"));
    for (const DrawSprite& glyph : sprites_of(game.world.output().picture.gui)) {
        // Only glyphs of the small font are measured, as the rest of the picture may reach over
        // the edge.
        if (glyph.sprite != font_small) continue;
        const Box box = box_of(glyph);
        EXPECT_TRUE(box.left >= 0 && box.right <= screen_width) << box.left << " " << box.right;
    }
}

// In a level, in the escape: the face, the clock, the television and its score are all up.
TEST(SavingNotice, KeepsClearOfTheHeadsUpDisplay) {
    Drive drive;
    Playtest game = in_a_room_on(drive);
    start_escape(game.world, 3, 0);
    // At 60 steps a second this is a second and a half, so the clock has left 3:00 and shows 2:59.
    game.run(90);
    drive.broken = true;
    game.world.save().write("Option", "resolution", 2);

    World unaware = game.world;  // a copy has no disk, and so no news
    // Both worlds take one step with the same input from the same state, so the notice is all that
    // the pictures differ in.
    unaware.step(game.input);
    const std::vector<DrawSprite> hud = sprites_of(unaware.output().picture.gui);
    const std::vector<DrawSprite> notice =
        added(sprites_of(game.run(1).world.output().picture.gui), hud);
    // Stops the test here if there is no notice, as the loops below would then prove nothing.
    ASSERT_TRUE(game.reads("PROGRESS CANNOT BE SAVED"));
    EXPECT_TRUE(game.drawn(spr_tvdefault));
    EXPECT_TRUE(game.reads("2:59"));
    // The spaces are left out of the count of 21, so it holds whether or not they are drawn.
    EXPECT_GE(notice.size(), std::string_view("PROGRESSCANNOTBESAVED").size());
    for (const DrawSprite& glyph : notice) {
        const Box box = box_of(glyph);
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= screen_width &&
                    box.bottom <= screen_height);
        for (const DrawSprite& other : hud) {
            EXPECT_FALSE(box.overlaps(box_of(other)))
                << glyph.sprite->glyphs[glyph.frame] << " of the notice covers "
                << other.sprite.name();
        }
    }
}

}  // namespace
}  // namespace draskel
