/*
 * Turns the text of a touch script into ScriptedTouch records sorted by time. ParseInputScript
 * reads the file and hands its text to ParseInputScriptText, which splits it into lines and gives
 * each one that isn't skipped to ParseLine; a key line branches off to ParseKeyLine. One bad line
 * stops the whole parse with an exception, so a caller gets a complete script or none.
 */
#include "game/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/core/FileRead.h"
#include "platform/core/KeyNames.h"

namespace ff {

namespace {

// On an unknown word ok is false and the returned Down is only a filler, so check ok before using
// the kind.
InputEvent::Kind ParseKind(const std::string& word, bool& ok) {
    ok = true;
    if (word == "down") return InputEvent::Kind::Down;
    if (word == "move") return InputEvent::Kind::Move;
    if (word == "up") return InputEvent::Kind::Up;
    ok = false;
    return InputEvent::Kind::Down;
}

// Being noreturn, it lets callers go straight on after a failed check. A message reads like
// "demo.txt:3: unknown touch ...".
[[noreturn]] void Fail(const std::string& name, int line, const std::string& what) {
    throw std::runtime_error(name + ":" + std::to_string(line) + ": " + what);
}

void CheckTime(double time, const std::string& name, int number) {
    // A time that is not a finite number cannot be ordered.
    if (!std::isfinite(time) || time < 0)
        Fail(name, number, "times must be finite numbers, not negative");
}

ScriptedTouch ParseKeyLine(std::istringstream& words, double time, const std::string& name,
                           int number) {
    ScriptedTouch press{};
    press.time = time;
    press.event.kind = InputEvent::Kind::Key;
    std::string key;
    if (!(words >> key)) Fail(name, number, "expected \"T key NAME\"");
    const auto code = KeyCodeNamed(key);
    if (!code)
        Fail(name, number,
             "unknown key \"" + key +
                 "\" (space, return, enter, tab, escape, a letter, a digit, "
                 "f1 to f12, an arrow)");
    press.event.key = *code;
    return press;
}

ScriptedTouch ParseLine(const std::string& line, const std::string& name, int number) {
    std::istringstream words(line);
    ScriptedTouch touch{};
    std::string kind;
    if (!(words >> touch.time >> kind))
        Fail(name, number, "expected \"T down|move|up X Y\" or \"T key NAME\"");
    CheckTime(touch.time, name, number);
    if (kind == "key") return ParseKeyLine(words, touch.time, name, number);
    // The coordinates are read before the kind is checked: "2 tap" fails for its missing place,
    // while "2 tap 5 5" fails as an unknown touch.
    if (!(words >> touch.event.position.x >> touch.event.position.y))
        Fail(name, number, "expected \"T down|move|up X Y\"");
    // A place that is not a finite number cannot be shown.
    if (!std::isfinite(touch.event.position.x) || !std::isfinite(touch.event.position.y))
        Fail(name, number, "times and places must be finite numbers, times not negative");
    bool ok = false;
    touch.event.kind = ParseKind(kind, ok);
    if (!ok) Fail(name, number, "unknown touch \"" + kind + "\"");
    int finger = 1;
    // A failed read can store 0 in finger, so the outcome of the read decides, not the variable:
    // without a readable fifth word the pointer is 1.
    touch.event.pointer = (words >> finger) ? finger : 1;
    return touch;
}

}  // namespace

std::vector<ScriptedTouch> ParseInputScriptText(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::vector<ScriptedTouch> touches;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the skip below, so that blank and comment lines keep the numbers in
        // messages true to the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        touches.push_back(ParseLine(line, name, number));
    }
    // Stable, so touches with equal times keep their order in the script: a down and an up both at
    // 1.0 must not change places.
    std::stable_sort(
        touches.begin(), touches.end(),
        [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.time < b.time; });
    return touches;
}

std::vector<ScriptedTouch> ParseInputScript(const std::filesystem::path& file) {
    std::string failure;
    const auto text = ReadTextFile(file, failure);
    if (!text) throw std::runtime_error(file.string() + ": " + failure);
    return ParseInputScriptText(*text, file.string());
}

}  // namespace ff
