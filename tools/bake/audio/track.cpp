/*
 * Runs outside programs in a chain from notation to MIDI, raw samples, a mastered WAV and at last
 * an Ogg file. render_track drives it: perform makes the sound, master shapes it in place, and the
 * result is encoded. Files in one scratch folder carry the data between programs, which also share
 * a log there, so they must run one after another. Complaints from a program and from master's own
 * checks alike become a SourceError against the score.
 */
#include "bake/audio/track.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace draskel::bake {

namespace {

constexpr const char* sound_font = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Returns whether the program ran and succeeded. All that it prints goes to `log`.
bool spawn(std::vector<std::string> command, const fs::path& log) {
    // posix_spawnp wants writable words and a null pointer after the last. The pointers aim into
    // `command`, a copy that must stay unchanged until the call is over.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so stdout already leads to the log when
    // stderr is made to follow it.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

// These programs exit with 0 after most faults, so it is their messages that count.
void run(const std::vector<std::string>& command, const Score& score, const fs::path& scratch) {
    const bool succeeded = spawn(command, scratch / "log");
    std::istringstream log(read_file(scratch / "log"));
    for (std::string message; std::getline(log, message);) {
        const auto says = [&](const char* word) { return strcasestr(message.c_str(), word); };
        if (!says("error") && !says("warning")) continue;
        Origin where{score.file};
        // "Error in line-char 12-3" sets the line to 12. A message of another shape leaves it at
        // its default of 1.
        std::sscanf(message.c_str(), "%*s in line-char %d", &where.line);
        throw SourceError(where, fmt::format("{}: {}", command.front(), message));
    }
    if (!succeeded) throw SourceError({score.file}, "could not run " + command.front());
}

Channels split_stereo(const std::string& floats) {
    Channels sound(2, Samples(floats.size() / (2 * sizeof(float))));
    // The two channels alternate, so 24 bytes make 3 samples each, and i = 3 fills sample 1 of
    // channel 1. The bytes of a string need not be aligned for a float, hence memcpy.
    for (std::size_t i = 0; i < 2 * sound.front().size(); ++i) {
        std::memcpy(&sound[i % 2][i / 2], &floats[i * sizeof(float)], sizeof(float));
    }
    return sound;
}

Channels perform(const Score& score, const fs::path& scratch) {
    const fs::path midi = scratch / "score.mid";
    const fs::path raw = scratch / "performance.raw";
    run({"abc2midi", score.file, "-o", midi}, score, scratch);
    // An empty command file keeps the user's own FluidSynth settings out of the bake.
    run({"fluidsynth", "-niq", "-f/dev/null", "-osynth.dynamic-sample-loading=1",
         "-osynth.reverb.room-size=0.55", "-osynth.reverb.damp=0.4", "-osynth.reverb.width=0.9",
         "-osynth.reverb.level=0.7", "-C0", fmt::format("-r{}", sample_rate), "-Traw", "-Ofloat",
         "-F", raw, sound_font, midi},
        score, scratch);
    return split_stereo(read_file(raw));
}

// The end of a loop and then its start, so that the seam lies in the middle.
Samples around_seam(const Samples& loop, double reach) {
    const auto count = static_cast<std::ptrdiff_t>(samples_in(reach));
    Samples joined(loop.end() - count, loop.end());
    joined.insert(joined.end(), loop.begin(), loop.begin() + count);
    return joined;
}

bool clicks(const Samples& loop) {
    const Samples joined = around_seam(loop, 0.005);
    float steepest = 0;
    for (std::size_t i = 1; i < joined.size(); ++i) {
        // This step is the seam itself. Counted in, it would raise the limit that it is tested
        // against.
        if (i == joined.size() / 2) continue;
        steepest = std::max(steepest, std::abs(joined[i] - joined[i - 1]));
    }
    // If the steepest step nearby is 0.01, a jump of up to 0.022 passes.
    return std::abs(loop.front() - loop.back()) > 2 * steepest + 0.002;
}

bool gapes(const Samples& loop) {
    constexpr double reach = 0.4;
    const Samples joined = around_seam(loop, reach);
    const auto seam = joined.begin() + std::ssize(joined) / 2;
    const auto hushed = [](const Samples& side) {
        return loudness({side}, reach) < track_loudness - 20;
    };
    return hushed({joined.begin(), seam}) || hushed({seam, joined.end()});
}

}  // namespace

void master(Channels& performance, const Score& score) {
    const std::size_t length = samples_in(score.seconds());
    for (Samples& channel : performance) {
        if (score.jingle) {
            channel.resize(length);
            fade_out(channel, 0.3);
        } else {
            // The fade comes before the fold, so that it falls on the end of the performance and
            // not on that of the finished loop.
            fade_out(channel, 0.05);
            fold(channel, length);
        }
    }
    const auto refuse_if = [&](bool faulty, std::string_view cause) {
        if (faulty) throw SourceError({score.file}, cause);
    };
    const double target = score.jingle ? jingle_loudness : track_loudness;
    const double reached = level(performance, score.seconds(), target);
    // A track aims at -19 and is refused at -20 or below. Written as a negation, the test refuses
    // a NaN too.
    refuse_if(!(reached > target - 1), "it cannot reach the level without clipping");
    if (score.jingle) return;
    // The seam is judged after levelling, because both tests compare with fixed amounts that mean
    // little at another volume. One faulty channel is enough.
    refuse_if(std::ranges::any_of(performance, gapes), "the loop has a gap at its seam");
    refuse_if(std::ranges::any_of(performance, clicks), "the loop clicks at its seam");
}

void render_track(const Score& score, const fs::path& ogg) {
    const fs::path scratch = ogg.parent_path() / "scratch";
    const fs::path wav = scratch / "master.wav";
    fs::create_directories(scratch);
    Channels sound = perform(score, scratch);
    master(sound, score);
    write_if_changed(wav, wav_file(sound));
    // oggenc picks a random serial number unless given one, which would make files differ between
    // bakes of the same sound.
    run({"oggenc", "--quiet", "--quality=4", "--serial=1", "-o", ogg, wav}, score, scratch);
    fs::remove_all(scratch);
}

}  // namespace draskel::bake
