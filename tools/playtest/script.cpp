/*
 * Reads a script line by line and turns each line into calls on the driver. RunScript trims the
 * line, RunLine looks up its first word in kCommands, and the function found there takes the
 * remaining words from Arguments in order. A command reports trouble by throwing, and RunScript
 * adds the line's number and text before passing it on, which ends the script.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/host/key_feed.h"
#include "engine/host/screenshot.h"
#include "engine/input/input.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "playtest/save_fields.h"

namespace playtest {
namespace {

/// The words of a line after its command.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : stream(line) {}

  template <class T = std::string>
  T Next() {
    T value{};
    // Fails alike when no word is left and when the word does not read as a T.
    if (!(stream >> value)) throw Failure("an argument is missing or malformed");
    return value;
  }
  /// Scripts count pixels from the top left, as screenshots do.
  engine::Vec2 NextPoint() {
    const auto x = Next<float>();
    // On a screen 960 high, a y of 100 in the script becomes 860.
    return {x, engine::Screen::Height() - Next<float>()};
  }
  // Keeps the spaces between words, so names and texts may contain them. Gives an empty string
  // when nothing is left.
  std::string Rest() {
    std::string rest;
    std::getline(stream >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream stream;
};

void Until(Driver& driver, Arguments& arguments) {
  const std::string condition = arguments.Rest();
  // "scene Main" splits into "scene" and "Main". Without a space, both parts are the whole
  // condition, which then serves as the name to find unless it is one of the kinds.
  const std::string kind = condition.substr(0, condition.find(' '));
  const std::string name = condition.substr(condition.find(' ') + 1);
  // Events go their own way because the driver keeps count of those already waited for.
  if (kind == "event") return driver.WaitForEvent(name);
  driver.WaitUntil(condition, [&] {
    if (kind == "scene") return engine::Scene::Name() == name;
    if (kind == "gone") return !Driver::Find(name);
    if (kind == "tappable") return Driver::IsTappable(name);
    return Driver::Find(condition).has_value();
  });
}

void Expect(Driver&, Arguments& arguments) {
  const std::string name = arguments.Next(), wanted = arguments.Rest();
  // A leading slash means a save field, which comes back as JSON text, so a string has to be
  // expected with its quotes. The comparison is made once, without waiting.
  const std::string actual = name.starts_with('/') ? GetSaveField(name) : Driver::TextOf(name);
  if (actual != wanted) throw Failure(fmt::format("{} is {}", name, actual));
}

void Set(Driver&, Arguments& arguments) {
  // Taken in a statement of its own, because the order in which a call's arguments are evaluated
  // is not fixed and the pointer must be read before the rest.
  const std::string pointer = arguments.Next();
  SetSaveField(pointer, arguments.Rest());
}

void Get(Driver&, Arguments& arguments) {
  const std::string pointer = arguments.Next();
  fmt::print("{} = {}\n", pointer, GetSaveField(pointer));
}

/// Draws the scene, like a screenshot that is not kept, and tells what the textures drawn since it began take;
/// `textures under 40` fails when that is 40 MiB or more.
void Textures(Driver&, Arguments& arguments) {
  const std::string limit = arguments.Rest();
  // The picture has to be taken first, as the byte count is about what it drew.
  engine::Screenshot::Take();
  const double mebibytes = static_cast<double>(engine::Screenshot::TextureBytes()) / (1 << 20);
  if (limit.empty()) return fmt::print("textures = {:.1f} MiB\n", mebibytes);
  Arguments words(limit);
  if (words.Next() != "under") throw Failure("textures takes nothing, or under and a number of MiB");
  if (const auto most = words.Next<double>(); mebibytes >= most) {
    throw Failure(fmt::format("the textures take {:.1f} MiB, not under {}", mebibytes, most));
  }
}

void Drag(Driver& driver, Arguments& arguments) {
  // With a height of 960, `drag 100 800 100 200 0.5` goes from (100, 160) to (100, 760), so
  // upwards.
  const engine::Vec2 from = arguments.NextPoint(), to = arguments.NextPoint();
  driver.Drag(from, to, arguments.Next<float>());
}

void Type(Driver& driver, Arguments& arguments) {
  std::string text = arguments.Rest();
  for (const auto& [escape, key] : {std::pair{"\\b", "\b"}, {"\\n", "\n"}}) {
    // Each two-character escape becomes one character, which holds no backslash, so searching on
    // from the same place cannot find it again.
    for (std::size_t at = 0; (at = text.find(escape, at)) != std::string::npos;) text.replace(at, 2, key);
  }
  engine::Input::Type(text);
  driver.Frame();
}

/// Presses and lets go of a key, by its name on the keyboard: `key Escape`, `key AC Back` (a phone's back key).
void PressKey(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Rest();
  if (!engine::FeedKeyNamed(name, true)) throw Failure(fmt::format("there is no key named {}", name));
  // The press gets a frame of its own, so that the game runs once with the key down before it is
  // let go.
  driver.Frame();
  engine::FeedKeyNamed(name, false);
  driver.Frame();
}

void Focus(Driver& driver, Arguments& arguments) {
  const std::string word = arguments.Next();
  // Checked first, or a misspelt word would count as "off".
  if (word != "on" && word != "off") throw Failure("focus is on or off");
  driver.SetFocus(word == "on");
}

// Words that a command does not read are ignored. `stall 2` is a single frame of 2 s, while `wait
// 2` is 120 frames at 60 a second.
const std::map<std::string, void (*)(Driver&, Arguments&)> kCommands{
    {"clock", [](Driver& driver, Arguments& arguments) { driver.MoveCalendar(arguments.Next<double>()); }},
    {"drag", Drag},
    {"expect", Expect},
    {"focus", Focus},
    {"get", Get},
    {"key", PressKey},
    {"monkey", [](Driver& driver, Arguments& arguments) { RunMonkey(driver, arguments.Next<float>()); }},
    {"play", [](Driver& driver, Arguments& arguments) { PlayLevels(driver, arguments.Next<int>()); }},
    {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
    {"set", Set},
    {"shot", [](Driver&, Arguments& arguments) { engine::Screenshot::Save(arguments.Rest()); }},
    {"stall", [](Driver& driver, Arguments& arguments) { driver.Frame(arguments.Next<float>()); }},
    {"swim", [](Driver& driver, Arguments& arguments) { Swim(driver, arguments.Next<float>()); }},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Rest()); }},
    {"textures", Textures},
    {"tree", [](Driver&, Arguments&) { fmt::print("{}", Driver::Tree()); }},
    {"type", Type},
    {"until", Until},
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Next<float>()); }},
};

void RunLine(Driver& driver, const std::string& line) {
  Arguments arguments(line);
  const auto command = kCommands.find(arguments.Next());
  if (command == kCommands.end()) throw Failure("there is no such command");
  command->second(driver, arguments);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script) {
  std::string line;
  // Blank lines and comments are counted too, so the number in a failure is the line's place in
  // the script.
  for (int number = 1; std::getline(script, line); ++number) {
    line.erase(0, line.find_first_not_of(" \t"));
    // Dropping "\r" lets scripts with Windows line ends run. A line of nothing but blanks ends up
    // empty, as npos + 1 is 0.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty() || line[0] == '#') continue;
    try {
      RunLine(driver, line);
    } catch (const std::exception& error) {
      // Other exceptions become a Failure here as well, so a caller has one type to catch for
      // whatever goes wrong in a line.
      throw Failure(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
  }
}

}  // namespace playtest
