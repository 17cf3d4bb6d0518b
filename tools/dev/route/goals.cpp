/*
 * Reads runs written as text into lists of goals. Lines lose what follows a '#' and are cut at ';'
 * into clauses, and each clause becomes a queue of words. The take functions use up that queue
 * from the front, so the order in which they are called is the order in which the words must
 * stand. Included files are read by the same Parser and add to the same list. Whatever is refused
 * throws, and read puts the file and line before the cause.
 */
#include "dev/route/goals.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "dev/route/survey.hpp"
#include "engine/text_file.hpp"

namespace draskel::route {

namespace {

using Words = std::deque<std::string>;

// In the order of Verb.
constexpr std::string_view verbs[] = {"keys",   "wait",  "tap",   "hold",  "go",     "back",
                                      "reach",  "touch", "get",   "sweep", "become", "fight",
                                      "pillar", "exit",  "leave", "expect"};

// It never returns, so callers can go on to use what they have just tested.
[[noreturn]] void refuse(std::string_view word, std::string_view cause) {
    throw std::runtime_error(fmt::format("'{}' {}", word, cause));
}

std::string take(Words& words) {
    if (words.empty()) throw std::runtime_error("the goal ends too soon");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

bool is_number(const std::string& word) {
    // Eight digits at most, so the value fits an int and stoi can't overflow; signs are refused.
    // Words split at white space are never empty, which this relies on.
    return word.size() < 9 && word.find_first_not_of("0123456789") == word.npos;
}

int take_number(Words& words) {
    const std::string word = take(words);
    if (!is_number(word)) refuse(word, "is no number");
    return std::stoi(word);
}

Room take_room(Words& words) {
    const std::string name = take(words);
    const std::optional<Room> room = find_room(name);
    if (!room) refuse(name, "is no room");
    return *room;
}

Box take_cell(Words& words) {
    const std::string word = take(words);
    Cell cell;
    if (std::sscanf(word.c_str(), "%4d,%4d", &cell.column, &cell.row) != 2) {
        refuse(word, "is not of the form column,row");
    }
    return cell.box();
}

// One cell, or two corners.
Box take_area(Words& words) {
    const Box a = take_cell(words);
    // Only a word with a comma counts as a second corner, so in `reach 3,4 effort 2` the word
    // effort is left for read_qualifier.
    const bool second = !words.empty() && words.front().find(',') != std::string::npos;
    const Box b = second ? take_cell(words) : a;
    // The corners may come in any order, and both cells are included: 5,2 and 3,4 span columns 3
    // to 5 and rows 2 to 4.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// All words up to `until` are taken as keys, so any other qualifier has to come after it.
Hands take_hands(Words& words) {
    std::string keys;
    while (!words.empty() && words.front() != "until") keys += take(words) + " ";
    return parse_hands(keys);
}

class Parser {
public:
    explicit Parser(const KindTable& kinds) : kinds_(kinds) {}

    Goals goals;

    void read(const std::string& text, const std::string& file) {
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string place = fmt::format("{}:{}", file, ++number);
            std::istringstream clauses(line.substr(0, line.find('#')));
            for (std::string clause; std::getline(clauses, clause, ';');) {
                try {
                    read_clause(clause, file, place);
                } catch (const std::runtime_error& error) {
                    // An error in an included file gathers a place at each level, such as
                    // 'a.goals:3: b.goals:1: cause'.
                    throw std::runtime_error(place + ": " + error.what());
                }
            }
        }
    }

private:
    void read_clause(const std::string& clause, const std::string& file, const std::string& place) {
        std::istringstream stream(clause);
        Words words(std::istream_iterator<std::string>(stream), {});
        if (words.empty()) return;
        // The text is put together before take removes the verb from the words.
        Goal goal{.text = fmt::format("{}", fmt::join(words, " ")), .place = place};
        const std::string verb = take(words);
        if (verb == "start") return read_start(words);
        if (verb == "include") return include(take(words), file);
        if (verb == "visit") {
            // `visit entrance_2 in 3,4` becomes `go entrance_2 in 3,4`, `sweep` and `back`; what
            // follows the verb belongs to the `go` alone.
            const std::string way = fmt::format("go {}", fmt::join(words, " "));
            for (const char* part : {way.c_str(), "sweep", "back"}) read_clause(part, file, place);
            return;
        }
        const auto known = std::ranges::find(verbs, verb);
        if (known == std::end(verbs)) refuse(verb, "is no goal");
        // The position in the table is cast straight to Verb, so a new verb must be added at the
        // same place in both lists.
        goal.verb = static_cast<Verb>(known - verbs);
        read_objects(words, goal);
        while (!words.empty()) read_qualifier(words, goal);
        goals.list.push_back(std::move(goal));
    }

    void read_start(Words& words) {
        // Goals from an included file count as well, so `start` has to come before such an
        // include.
        if (!goals.list.empty()) refuse("start", "must come first");
        goals.start.room = room_name(take_room(words));
        // A word of one character is the marker, and the rest are conditions; a condition of one
        // character directly after the room would be taken for the marker.
        if (!words.empty() && words.front().size() == 1) goals.start.marker = take(words);
        goals.start.conditions.assign(words.begin(), words.end());
    }

    void include(const std::string& name, const std::string& from) {
        // Names are looked up beside the including file; for --try, which has no folder, that is
        // the working directory.
        const std::string file = std::filesystem::path(from).parent_path() / (name + ".goals");
        if (!std::filesystem::is_regular_file(file)) refuse(file, "can't be read");
        // Counts the includes of the whole parse, not their depth, so a circle of files ends in an
        // error after 100.
        if (++includes_ > 100) refuse(file, "includes itself");
        read(text_of_file(file), file);
    }

    void read_objects(Words& words, Goal& goal) const {
        using enum Verb;
        // `wait` takes a number, as in `wait 30`, unless it stands alone or goes on with `until`.
        if (goal.verb == keys || (goal.verb == wait && !words.empty() && words[0] != "until")) {
            goal.numbers = {take_number(words)};
        }
        if (goal.verb == keys || goal.verb == tap || goal.verb == hold)
            goal.hands = take_hands(words);
        if (goal.verb == go) goal.room = take_room(words);
        if (goal.verb == reach) goal.area = take_area(words);
        if (goal.verb == become || goal.verb == expect) goal.name = take(words);
        if (goal.verb == expect) {
            // Numbers come first: one after the value would reach read_qualifier and be refused.
            while (!words.empty() && is_number(words[0]))
                goal.numbers.push_back(take_number(words));
            if (!words.empty()) goal.value = take(words);
        }
        // Comes after the value of `expect`, which has already taken the first word that is no
        // number, even one that starts with obj_.
        while (!words.empty() && words.front().starts_with("obj_")) {
            const std::optional<Kind> kind = kinds_.find(words.front());
            if (!kind) refuse(words.front(), "is no kind");
            goal.kinds.push_back(*kind);
            words.pop_front();
        }
        if ((goal.verb == touch || goal.verb == get) && goal.kinds.empty()) {
            refuse(goal.text, "names no kind");
        }
    }

    static void read_qualifier(Words& words, Goal& goal) {
        const std::string word = take(words);
        if (word == "in" || word == "via") {
            // `in`, `via` and `reach` share this field, so the last area given wins. The same
            // holds for the room of `go` and `until`.
            goal.area = take_area(words);
        } else if (word == "until") {
            goal.room = take_room(words);
        } else if (word == "effort") {
            goal.effort = take_number(words);
        } else {
            refuse(word, "is not understood here");
        }
    }

    const KindTable& kinds_;
    int includes_ = 0;
};

}  // namespace

Goals parse_goals(const std::string& text, const std::string& file, const KindTable& kinds) {
    Parser parser(kinds);
    parser.read(text, file);
    return std::move(parser.goals);
}

Goals load_goals(const std::string& file, const KindTable& kinds) {
    return parse_goals(text_of_file(file), file, kinds);
}

}  // namespace draskel::route
