#include "core/save_file.hpp"

#include <gmock/gmock.h>

#include "engine/storage.hpp"

namespace draskel {
namespace {

using testing::HasSubstr;

// One file, and a count of the accesses to it.
struct Drive {
    std::optional<std::string> file;
    int reads = 0, writes = 0;
    bool broken = false;
};

struct FakeDisk : Disk {
    explicit FakeDisk(Drive& drive) : drive(drive) {}

    std::optional<std::string> read(std::string_view) override {
        access(drive.reads);
        return drive.file;
    }
    void write(std::string_view, std::string_view bytes) override {
        access(drive.writes);
        drive.file = bytes;
    }
    void remove(std::string_view) override {
        access(drive.writes);
        drive.file.reset();
    }
    void access(int& count) const {
        ++count;
        if (drive.broken) throw std::runtime_error("broken");
    }

    Drive& drive;
};

struct SaveFileTest : testing::Test {
    Drive drive;
    Storage storage{std::make_unique<FakeDisk>(drive)};
    SaveFile save{storage};
};

TEST_F(SaveFileTest, OnlyAFittingNumberIsANumber) {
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
        storage.write(SaveFile::name, "\xef\xbb\xbf[A]\nb=" + value + "\n");
        EXPECT_EQ(save.number("A", "b", fallback), number) << value;
    }
}

TEST_F(SaveFileTest, AWriteKeepsWhatItDoesNotKnow) {
    using namespace std::string_literals;
    drive.file = "[Ranks]\nruin=\"b\"\nmoon=s\nnonsense\n\0\n[Mods]\nhat=tall\n"s;
    EXPECT_EQ(save.text("Ranks", "ruin", "none"), "b");
    EXPECT_FALSE(save.has_section("Secret"));
    save.write("Ranks", "ruin", "a");
    save.write("Secret", "ruin", 4);

    EXPECT_THAT(*drive.file, AllOf(HasSubstr("[Ranks]\nruin=a\nmoon=s\n"),
                                   HasSubstr("[Mods]\nhat=tall\n"), HasSubstr("[Secret]\nruin=4")));
    save.erase();
    EXPECT_EQ(drive.file, std::nullopt);
    EXPECT_EQ(save.text("Ranks", "ruin", "none"), "none");
}

TEST_F(SaveFileTest, AHandEditedFileReadsAsMeant) {
    using namespace std::string_literals;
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
        const int writes = drive.writes;
        save.write(section, key, value);
        EXPECT_TRUE(drive.file == after) << start(*drive.file) << "\nfor\n" << start(before);
        EXPECT_EQ(drive.writes, writes) << start(before);
    }
}

TEST_F(SaveFileTest, WhatChangesNothingTouchesNoDisk) {
    drive.file = "[A]\nb=\"1.0\"\nc=\"s\"\n";
    for (int step = 0; step < 3; ++step) {
        save.write("A", "b", 1);
        save.write("A", "c", "s");
        storage.write(SaveFile::name, *drive.file);
    }
    EXPECT_EQ(drive.reads, 1);
    EXPECT_EQ(drive.writes, 0);
}

TEST_F(SaveFileTest, AFailingDiskIsReportedOnceAndCaughtUpLater) {
    save.write("A", "b", 0);
    drive.broken = true;
    testing::internal::CaptureStderr();
    for (int value = 1; value <= 5; ++value) save.write("A", "b", value);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "draskel: broken\n");
    EXPECT_EQ(save.number("A", "b", 0), 5);

    drive.broken = false;
    save.write("A", "c", 1);
    EXPECT_THAT(*drive.file, HasSubstr("b=5"));
}

TEST_F(SaveFileTest, AnUnreadableFileIsLeftAlone) {
    drive = {.file = "[A]\nb=9\n", .broken = true};
    EXPECT_EQ(save.number("A", "b", 0), 0);
    drive.broken = false;
    save.erase();
    save.write("A", "b", 1);
    EXPECT_EQ(save.number("A", "b", 0), 1);
    EXPECT_EQ(drive.file, "[A]\nb=9\n");
}

TEST_F(SaveFileTest, ACopyLosesTheDiskAndAMoveKeepsIt) {
    save.write("A", "b", 1);
    Storage copy = storage;
    EXPECT_EQ(SaveFile(copy).number("A", "b", 0), 1);
    SaveFile(copy).write("A", "b", 2);
    EXPECT_EQ(save.number("A", "b", 0), 1);
    EXPECT_THAT(*drive.file, HasSubstr("b=1"));

    Storage moved = std::move(storage);
    SaveFile(moved).write("A", "b", 3);
    EXPECT_THAT(*drive.file, HasSubstr("b=3"));
}

}  // namespace
}  // namespace draskel
