/*
 * Reads a script line by line, carries out each command on the Driver and answers it with one
 * line. RunScript drives the loop: Run finds the command in a table, checks its arguments and
 * calls its handler, and TellNews then passes on what the game reported meanwhile. A non-empty
 * Problem in a Reply marks a failure; the script goes on after it, but the final result is false.
 */
#include "drive/Script.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace drive {

const char* const kScriptHelp =
    R"(Plays Emberkeep without a window. It reads one command a line and answers "ok" or "error".
  wait N               N frames of 1/30 s
  settle               frames until nothing is loading and no request is under way
  tap X Y              a touch, in the design space of 1138 by 640
  drag X1 Y1 X2 Y2     a finger that moves, rests and lifts
  press ID             taps the middle of that button
  type TEXT            types into the open text entry and ends it
  skip SECONDS         moves the clock on
  shot FILE            writes the last frame as a PNG
  state                screen, window, pop-ups, queue, buttons and balances, as JSON
Without --data it starts from an empty folder and leaves nothing behind.)";

namespace {

constexpr int kLargestNumber = 100'000'000;

// `text` is the rest of the line; `n` holds the numbers in it.
struct Arguments {
    std::string text;
    std::vector<int> n;
};

struct Reply {
    Problem problem;
    std::string result;
};

struct ScriptCommand {
    static constexpr int kText = -1;

    // The table's names are also what the user types. `numbers` says how many whole numbers must
    // follow, or kText to hand over the rest of the line unread.
    std::string_view name;
    int numbers;
    Reply (*run)(Driver&, const Arguments&);
};

// Handlers index a.n without a check, because Run calls them only after ReadNumbers has found
// exactly the count given here. A new entry must state as many numbers as its handler reads.
constexpr ScriptCommand kCommands[] = {
    {"wait", 1, [](Driver& driver, const Arguments& a) { return driver.Wait(a.n[0]), Reply(); }},
    {"settle", 0, [](Driver& driver, const Arguments&) { return Reply{driver.Settle()}; }},
    {"tap", 2,
     [](Driver& driver, const Arguments& a) {
         return driver.Tap({a.n[0], a.n[1]}), Reply();
     }},
    {"drag", 4,
     [](Driver& driver, const Arguments& a) {
         return driver.Drag({a.n[0], a.n[1]}, {a.n[2], a.n[3]}), Reply();
     }},
    {"press", 1, [](Driver& driver, const Arguments& a) { return Reply{driver.Press(a.n[0])}; }},
    {"type", ScriptCommand::kText, [](Driver& driver, const Arguments& a) { return Reply{driver.Type(a.text)}; }},
    {"skip", 1, [](Driver& driver, const Arguments& a) { return driver.Skip(a.n[0]), Reply(); }},
    {"shot", ScriptCommand::kText, [](Driver& driver, const Arguments& a) { return Reply{driver.Shot(a.text)}; }},
    {"state", 0, [](Driver& driver, const Arguments&) { return Reply{.result = driver.State()}; }},
};

bool ReadNumbers(Arguments& arguments, int count) {
    std::istringstream words(arguments.text);
    arguments.n.resize(count);
    for (int& number : arguments.n) {
        if (!(words >> number) || number < 0 || number > kLargestNumber) return false;
    }
    // Nothing but blanks may follow the last number, so "wait 5 x" and "wait 1.5" are both
    // refused. With a count of 0 this is the whole check.
    return (words >> std::ws).eof();
}

Reply Run(Driver& driver, const std::string& line) {
    // The first space ends the name. Without one, substr takes the whole line and the arguments
    // are empty.
    const size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    const auto* command = std::ranges::find(kCommands, name, &ScriptCommand::name);
    if (command == std::end(kCommands)) return {"no such command: " + name};
    // After the end the game can still be looked at, but no longer played.
    if (driver.HasEnded() && name != "state" && name != "shot") return {"the game has ended"};

    Arguments arguments{blank == std::string::npos ? "" : line.substr(blank + 1)};
    if (command->numbers != ScriptCommand::kText && !ReadNumbers(arguments, command->numbers)) {
        return {name + " takes " + std::to_string(command->numbers) + " whole number(s), none negative"};
    }
    return command->run(driver, arguments);
}

void TellNews(Driver& driver, std::ostream& notes) {
    const auto tell = [&](const char* kind, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) notes << kind << ": " << line << '\n';
    };
    // Each source is emptied as it is read, so a piece of news is told once, after the command
    // that was running or had just ended.
    tell("fault", driver.TakeFaults());
    tell("toast", std::exchange(driver.host.toasts, {}));
    tell("link", std::exchange(driver.host.links, {}));
    tell("log", std::exchange(driver.log.lines, {}));
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, std::ostream& notes) {
    bool allWell = true;
    // Skipping white space before each line drops blank lines and indentation together, and at the
    // end of the input it makes getline fail, which ends the loop.
    for (std::string line; std::getline(script >> std::ws, line);) {
        // Scripts with Windows line ends leave a carriage return, which would otherwise become
        // part of the last word.
        if (line.ends_with('\r')) line.pop_back();
        if (line.starts_with('#')) continue;
        const auto [problem, result] = Run(driver, line);
        TellNews(driver, notes);
        allWell = allWell && problem.empty();
        // The flush lets a program at the other end of a pipe read the answer before it sends its
        // next command.
        answers << (!problem.empty() ? "error " + problem : result.empty() ? "ok" : "ok " + result) << std::endl;
    }
    return allWell;
}

}  // namespace drive
