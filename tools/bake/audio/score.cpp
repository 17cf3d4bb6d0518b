/*
 * Proofreads an ABC score by adding up its note lengths, and works out from them how many bars it
 * has and how long each lasts. parse_score runs a Proofreader over the text line by line, and the
 * totals go into the Score, which check_length then measures against the limits for its kind. The
 * reader consumes each line from the front through rest_, and anything it does not recognise is an
 * error, so no symbol can upset the count unnoticed. check_sisters compares scores with one
 * another, so it needs them already parsed.
 */
#include "bake/audio/score.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace draskel::bake {

namespace {

constexpr double shortest_loop = 45;
constexpr double shortest_jingle = 2;
constexpr double longest_jingle = 6;

// Triplets and fractions leave rounding errors, so sums of lengths are never compared exactly.
bool alike(double a, double b) { return std::abs(a - b) < 1e-6; }

// Reads only as much of ABC as it takes to count time. Lengths are in whole notes.
class Proofreader {
public:
    explicit Proofreader(Score& score) : score_(score) {}

    void read() {
        std::istringstream lines(score_.text);
        for (std::string line; std::getline(lines, line);) {
            ++line_;
            // A view into `line`, which is gone once the loop ends, so finish() must not touch
            // rest_.
            rest_ = line;
            read_line();
        }
        finish();
    }

private:
    struct Voice {
        int bars = 0;
        int last_line = 0;
    };

    [[noreturn]] void refuse(std::string_view cause) const {
        throw SourceError({score_.file, line_}, cause);
    }

    // Consumes `start` only if the line continues with it, and otherwise leaves the line alone, so
    // calls can be chained as alternatives.
    bool take(std::string_view start) {
        if (!rest_.starts_with(start)) return false;
        rest_.remove_prefix(start.size());
        return true;
    }

    bool next_is(std::string_view characters) const {
        return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
    }

    void skip(std::string_view characters) {
        while (next_is(characters)) rest_.remove_prefix(1);
    }

    // The caller has already taken the opening character. The result leaves out the closer, which
    // is consumed, and the pair must close on the same line.
    std::string_view take_through(char closer) {
        const std::size_t end = rest_.find(closer);
        if (end == std::string_view::npos) refuse(fmt::format("a closing {} is missing", closer));
        const std::string_view inside = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return inside;
    }

    // A number cannot begin with 0, so take_fraction never divides by zero.
    int take_number(int otherwise) {
        if (!next_is("123456789")) return otherwise;
        int number = otherwise;
        const char* end = std::from_chars(rest_.begin(), rest_.end(), number).ptr;
        rest_.remove_prefix(end - rest_.begin());
        return number;
    }

    // "3/2", "3", "/4", "/" or nothing at all.
    double take_fraction() {
        // "3/2" gives 1.5, "/" gives 0.5 and "//" gives 0.25, since each further slash divides
        // again.
        double value = take_number(1);
        while (take("/")) value /= take_number(2);
        return value;
    }

    void read_line() {
        if (take("%%jingle")) {
            score_.jingle = true;
        } else if (take("%%sister ")) {
            score_.sister = rest_;
            score_.sister_line = line_;
        } else if (rest_.size() > 1 && std::isupper(rest_[0]) && rest_[1] == ':') {
            read_field();
        } else {
            read_music();
        }
    }

    void read_field() {
        const char field = take_through(':').front();
        skip(" ");
        if (field == 'V') {
            // Only the name up to the first space counts. The voice enters voices_ when its first
            // bar is counted, so declaring one without music does no harm.
            voice_ = rest_.substr(0, rest_.find(' '));
            return;
        }
        if (std::string_view("MLQ").find(field) == std::string_view::npos) return;
        // A single bar length is worked out at the end for the whole score, so these fields must
        // stay fixed once bars have been counted.
        if (!voices_.empty()) refuse("metre, note length and tempo cannot change within a score");
        const double fraction = take_fraction();
        if (field == 'M') metre_ = fraction;
        if (field == 'L') unit_ = fraction;
        // Q:1/4=120 gives 0.25 * 120 = 30 whole notes a minute. A tempo without "=" leaves 0,
        // which fill() refuses.
        if (field == 'Q') wholes_a_minute_ = take("=") ? fraction * take_number(0) : 0;
    }

    void read_music() {
        // Slurs, ties and staccato dots take no time, and neither do the chord names, decorations
        // and grace notes passed over below. A % starts a comment.
        while (skip(" ()-.~"), !rest_.empty() && !next_is("%")) {
            if (take("\"")) {
                take_through('"');
            } else if (take("!")) {
                take_through('!');
            } else if (take("{")) {
                // Bare here, since the bracket of "(3" was just skipped. A 3 that belongs to a
                // note's length never gets this far, as read_note consumes it.
                take_through('}');
            } else if (take("3")) {
                triplet_notes_ = 3;
            } else if (take("Z")) {
                // A capital Z rests for whole bars, while the small z is a rest read like a note.
                rest_for(take_number(1));
            } else if (take("|]") || take("||") || take("|")) {
                // Longest first: a plain "|" would match the start of "||" and leave the other
                // half to be read as a second bar line.
                end_bar();
            } else {
                read_note();
            }
        }
        // Voices change only between lines, so each one starts on a fresh bar and a single filled_
        // serves them all.
        if (filled_ > 0) refuse("the line ends within a bar");
    }

    void read_note() {
        if (take("[")) {
            // A chord takes its length from what follows the bracket. A digit or slash inside
            // would be a length left uncounted, and a colon marks an inline field such as [M:3/4].
            if (take_through(']').find_first_of("0123456789/:") != std::string_view::npos) {
                refuse("only pitches go between brackets");
            }
        } else {
            skip("^_=");
            if (!next_is("ABCDEFGabcdefgz")) refuse(fmt::format("cannot read '{:.8}'", rest_));
            rest_.remove_prefix(1);
            skip(",'");
        }
        double length = take_fraction() * unit_;
        if (triplet_notes_ > 0) {
            --triplet_notes_;
            // Three notes in the time of two: with L:1/8, each lasts 1/12 and the three together
            // 1/4.
            length *= 2.0 / 3;
        }
        fill(length);
    }

    void fill(double length) {
        if (unit_ == 0 || metre_ == 0 || wholes_a_minute_ == 0) {
            refuse("M:, L: and Q: (as in Q:1/4=120) must come before the music");
        }
        filled_ += length;
    }

    void rest_for(int bars) {
        // The bar line that follows counts the last of these bars. Z4 adds 3 here, fills one bar,
        // and end_bar() adds the fourth.
        voices_[voice_].bars += bars - 1;
        fill(metre_);
    }

    void end_bar() {
        Voice& voice = voices_[voice_];
        // Counted before the check, so that the message numbers bars from 1.
        ++voice.bars;
        voice.last_line = line_;
        if (!alike(filled_, metre_)) {
            refuse(fmt::format("bar {} of voice {} is {:g} long, not {:g}", voice.bars, voice_,
                               filled_ / unit_, metre_ / unit_));
        }
        filled_ = 0;
    }

    void finish() {
        // The longest voice sets the count, and any shorter one is then reported at the line of
        // its last bar line.
        for (const auto& [name, voice] : voices_) score_.bars = std::max(score_.bars, voice.bars);
        for (const auto& [name, voice] : voices_) {
            if (voice.bars == score_.bars) continue;
            line_ = voice.last_line;
            refuse(fmt::format("voice {} ends after {} of {} bars", name, voice.bars, score_.bars));
        }
        if (score_.bars == 0) refuse("there is no music");
        // In 4/4 at Q:1/4=120, a bar is 60 * 1 / 30 = 2 seconds.
        score_.bar_seconds = 60 * metre_ / wholes_a_minute_;
    }

    Score& score_;
    int line_ = 0;
    std::string_view rest_;  // of the line

    double metre_ = 0;
    double unit_ = 0;
    double wholes_a_minute_ = 0;

    std::map<std::string, Voice> voices_;
    std::string voice_ = "1";
    double filled_ = 0;  // of the bar
    int triplet_notes_ = 0;
};

// Both limits for a jingle are inclusive. With bars of 2 s, a loop needs 23 of them, as 22 make
// only 44 s.
void check_length(const Score& score) {
    const double seconds = score.seconds();
    if (score.jingle && (seconds < shortest_jingle || seconds > longest_jingle)) {
        throw SourceError({score.file}, fmt::format("a jingle lasts {} to {} s, not {:.1f}",
                                                    shortest_jingle, longest_jingle, seconds));
    }
    if (!score.jingle && seconds < shortest_loop) {
        throw SourceError({score.file}, fmt::format("a loop lasts {} s or more, not {:.1f}",
                                                    shortest_loop, seconds));
    }
}

}  // namespace

Score parse_score(std::string text, const fs::path& file) {
    Score score{file.stem().string(), file, std::move(text)};
    Proofreader(score).read();
    check_length(score);
    return score;
}

void check_sisters(std::span<const Score> scores) {
    for (const Score& score : scores) {
        if (score.sister.empty()) continue;
        const Origin where{score.file, score.sister_line};
        // Scores go by the stem of their file name, and the name after %%sister must match it
        // exactly.
        const auto sister = std::ranges::find(scores, score.sister, &Score::name);
        if (sister == scores.end()) throw SourceError(where, "there is no score " + score.sister);
        // Equal bars of equal length mean that a moment in one track falls at the same beat and
        // bar in the other.
        if (sister->bars != score.bars || !alike(sister->bar_seconds, score.bar_seconds)) {
            throw SourceError(
                where,
                fmt::format("its sister has {} bars of {:.3f} s, not {} of {:.3f} s", sister->bars,
                            sister->bar_seconds, score.bars, score.bar_seconds));
        }
    }
}

}  // namespace draskel::bake
