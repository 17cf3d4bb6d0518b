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
