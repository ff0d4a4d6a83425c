/*
 * Turns the lines of a script into calls on the Harness and answers them in JSON. answer() splits
 * a line into words, carryOut() looks the command up in the table that the constructor builds and
 * checks the number of words, and the command's function then runs and may add to the reply.
 * Frames that the harness advances meanwhile go through step(), which waits for downloads, steps
 * the director and draws if told to. Bad input travels as an exception up to answer(), which
 * replaces the half-written reply with an error.
 */
#include "Driver.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <thread>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "Tools/SoundManager.h"
#include "app/Natives.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "players/Player.h"

namespace pelmora {
namespace {

using Json = JsonWriter;

// In seconds, about 115 days of game time.
constexpr double kLongestWait = 1e7;

void put(Json& json, bool flag) {
    json.Bool(flag);
}
void put(Json& json, int number) {
    json.Int(number);
}
void put(Json& json, size_t number) {
    json.Uint64(number);
}
void put(Json& json, const std::string& text) {
    json.String(text);
}
void put(Json& json, Winner winner) {
    json.Int(static_cast<int>(winner));
}

// Rounds to two decimals in double, so 12.3456 is written as 12.35 without a float's stray digits.
// Adding 0.0 turns a negative zero, such as -0.001 rounds to, into a plain 0. JSON has no infinity
// or NaN, so those become null.
void put(Json& json, float number) {
    const std::string digits =
        std::isfinite(number) ? fmt::format("{}", std::round(number * 100.0) / 100 + 0.0) : "null";
    json.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
}

// Declared ahead of the vector template, which needs it for a list of nodes; the body has to wait
// for members().
void put(Json& json, const Seen& node);

void put(Json& json, Vec2 point) {
    json.StartArray();
    put(json, point.x);
    put(json, point.y);
    json.EndArray();
}

template <class Item>
void put(Json& json, const std::vector<Item>& items) {
    json.StartArray();
    for (const Item& item : items) put(json, item);
    json.EndArray();
}

/// Keys and values in turn.
template <class Item, class... Rest>
void members(Json& json, const char* key, const Item& item, const Rest&... rest) {
    json.Key(key);
    put(json, item);
    // Each call writes one pair and passes on the rest, so the arguments must come as key, value,
    // key, value. The recursion ends when no pair is left.
    if constexpr (sizeof...(rest) > 0) members(json, rest...);
}

template <class... Members>
void object(Json& json, const Members&... all) {
    json.StartObject();
    members(json, all...);
    json.EndObject();
}

void put(Json& json, const Seen& node) {
    json.StartObject();
    members(json, "depth", node.depth, "type", node.type, "picture", node.picture, "text", node.text, "tag", node.tag,
            "x", node.at.x, "y", node.at.y, "w", node.size.width, "h", node.size.height, "angle", node.angle, "opacity",
            node.opacity, "visible", node.visible);
    // The key is left out altogether when there is no ring, so a reader must not count on it.
    if (!node.ring.empty()) members(json, "ring", node.ring);
    json.EndObject();
}

void putState(Json& json) {
    const GameData& data = GameData::getInstance();
    const SoundManager& sound = SoundManager::getInstance();
    std::vector<Winner> rounds;
    for (const PerRoundScore& round : data.getPerRoundScores()) rounds.push_back(round.name);
    json.Key("state");
    object(json, "red", data.score(BallType::Red), "blue", data.score(BallType::Blue), "rounds", rounds, "chosenRounds",
           data.getChooseRound(), "paused", director().isPaused(), "language", languageSuffix(), "musicOff",
           sound.isMusicOff(), "effectOff", sound.isEffectOff(), "coins", data.getUserBonus());
}

void putStats(Json& json) {
    json.Key("stats");
    object(json, "objects", RefCounted::aliveCount(), "textures", Texture::usage().count, "textureBytes",
           Texture::usage().bytes, "drawCalls", device().drawCalls());
}

// The limit is on the distance from the origin, not on each coordinate: 60000 90000 is refused, as
// its length is about 108000. parseNumber() has already refused infinities and NaN.
Vec2 point(const std::string& x, const std::string& y) {
    constexpr float kFarthest = 1e5f;  // well off any screen, and well short of where physics overflows
    const Vec2 parsed{parseNumber<float>(x), parseNumber<float>(y)};
    if (parsed.length() > kFarthest) throw BadInput("that point is too far off the screen");
    return parsed;
}

// Zero passes; a negative time or one above kLongestWait does not.
double seconds(const std::string& word) {
    const auto parsed = parseNumber<double>(word);
    if (parsed < 0 || parsed > kLongestWait) throw BadInput("not a time to wait: " + word);
    return parsed;
}

// An unknown name comes back as None. Random and the scene types after it have names too, but are
// refused because they cannot be played as a match.
SceneType gameNamed(const std::string& name) {
    const SceneType game = GameData::getSceneType(name);
    if (game == SceneType::None || game >= SceneType::Random) throw BadInput("not a game: " + name);
    return game;
}

int roundCount(const std::string& word) {
    const int rounds = parseNumber<int>(word);
    if (rounds != 3 && rounds != 5 && rounds != 7) throw BadInput("a match has 3, 5 or 7 rounds");
    return rounds;
}

bool either(const std::string& word, std::string_view yes, std::string_view no) {
    if (word != yes && word != no) throw BadInput(fmt::format("expected {} or {}", yes, no));
    return word == yes;
}

}  // namespace

bool JsonWriter::String(std::string_view text) {
    const std::string valid = encodeUtf8(decodeUtf8(text));
    return Writer::String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

Driver::Driver(Harness& game) : game_(game) {
    // From here on the harness advances its frames through this object. Both this function and the
    // commands below capture this, so the Driver has to stay where it was built.
    game_.stepper = [this] { step(); };
    // The arguments text is more than help: carryOut() derives the allowed number of words from
    // it. A function may therefore use w[1] and so on for its required words unchecked, but must
    // look at w.size() before it reads an optional one.
    commands_ = {
        {"wait", "SECONDS", [this](const Words& w, Json&) { game_.wait(seconds(w[1])); }},
        {"down", "ID X Y", [this](const Words& w, Json&) { putDown(parseNumber<TouchId>(w[1]), point(w[2], w[3])); }},
        {"move", "ID X Y", [this](const Words& w, Json&) { game_.move(heldFinger(w[1]), point(w[2], w[3])); }},
        {"up", "ID", [this](const Words& w, Json&) { game_.up(liftFinger(w[1])); }},
        {"cancel", "ID", [this](const Words& w, Json&) { game_.cancel(liftFinger(w[1])); }},
        {"tap", "X Y", [this](const Words& w, Json&) { game_.tap(point(w[1], w[2])); }},
        {"back", "", [this](const Words&, Json&) { game_.back(); }},
        {"background", "", [this](const Words&, Json&) { game_.background(); }},
        {"foreground", "", [this](const Words&, Json&) { game_.foreground(); }},
        {"post", "NAME", [](const Words& w, Json&) { postNotification(w[1]); }},
        {"confirm", "", [](const Words&, Json&) { nativeSwitchLanguage(); }},
        {"menu", "", [this](const Words&, Json&) { game_.openMenu(); }},
        {"game", "NAME [ROUNDS]",
         [this](const Words& w, Json&) { game_.startMatch(gameNamed(w[1]), w.size() > 2 ? roundCount(w[2]) : 3); }},
        {"play", "red|blue [SECONDS]",
         [this](const Words& w, Json&) {
             // Called just for its check: it throws unless the scene now showing is a game.
             gameNamed(sceneName());
             playRound(game_, either(w[1], "red", "blue") ? BallType::Red : BallType::Blue,
                       w.size() > 2 ? seconds(w[2]) : 300);
         }},
        {"draw", "on|off", [this](const Words& w, Json&) { draws_ = either(w[1], "on", "off"); }},
        {"shot", "FILE",
         [this](const Words& w, Json&) {
             if (!game_.shot().savePng(w[1])) throw BadInput("cannot write " + w[1]);
         }},
        {"tree", "", [](const Words&, Json& json) { members(json, "nodes", sceneTree()); }},
        {"state", "", [](const Words&, Json& json) { putState(json); }},
        {"stats", "", [](const Words&, Json& json) { putStats(json); }},
    };
}

// One line in, one JSON object out. Bad input does not end the script: it is answered with ok
// false and remembered in hadBadCommand_, which decides the exit status.
std::string Driver::answer(const std::string& line) {
    std::istringstream stream(line);
    Words words(std::istream_iterator<std::string>(stream), {});
    // Drops everything from the first word that starts with #, so "tap 10 20 # start" leaves three
    // words. A # inside a word is kept.
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); }),
                words.end());
    if (words.empty()) return "";

    rapidjson::StringBuffer text;
    Json json(text);
    try {
        json.StartObject();
        // Written before the command has run, on the assumption that it succeeds; the handler
        // below throws this text away if it does not.
        members(json, "ok", true);
        carryOut(words, json);
        // Takes the events and leaves the list empty, so they are reported once. After a bad
        // command this line is not reached, and whatever was gathered waits for the next good
        // reply.
        members(json, "scene", sceneName(), "events", std::exchange(game_.events, {}));
        json.EndObject();
    } catch (const BadInput& error) {
        hadBadCommand_ = true;
        // Both are needed: clearing drops the half-written object, and the reset makes the writer
        // forget that it was inside one.
        text.Clear();
        json.Reset(text);
        object(json, "ok", false, "error", std::string(error.what()));
    }
    return text.GetString();
}

void Driver::carryOut(const Words& words, Json& json) {
    const auto command = std::ranges::find(commands_, words[0], &Command::name);
    if (command == commands_.end()) throw BadInput("unknown command: " + words[0]);
    // Spaces plus one give the most words allowed, and each bracket makes one of them optional.
    // "NAME [ROUNDS]" has one space and one bracket, so it takes one or two words.
    const auto most = command->arguments.empty() ? 0 : std::ranges::count(command->arguments, ' ') + 1;
    const auto given = std::ssize(words) - 1;
    if (given > most || given < most - std::ranges::count(command->arguments, '[')) {
        throw BadInput(fmt::format("usage: {} {}", command->name, command->arguments));
    }
    command->run(words, json);
}

void Driver::step() {
    awaitDownloads();
    director().step();
    if (draws_) game_.draw();
}

/// Frames take no real time here, so without a moment's grace it would be luck in which of them a server's answer came.
void Driver::awaitDownloads() {
    using namespace std::chrono_literals;
    // Measured on the real clock, unlike the game's own frames, and so at most about half a second
    // per frame.
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (!gaveUpOnServer_ && !http().isIdle() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        http().deliver();
    }
    // A wait that ended with requests still open sets this, and later frames skip the loop until
    // http() is idle again. A silent server thus costs the half second once, not in each frame.
    gaveUpOnServer_ = !http().isIdle();
}

// Asks the game's input and not fingers_, so a finger that the game has cancelled can be put down
// again without an "up" first. The check precedes both changes, so a refused command leaves no
// trace.
void Driver::putDown(TouchId finger, Vec2 point) {
    if (input().isDown(finger)) throw BadInput(fmt::format("finger {} is already down", finger));
    fingers_.insert(finger);
    game_.down(finger, point);
}

TouchId Driver::heldFinger(const std::string& word) const {
    const auto finger = parseNumber<TouchId>(word);
    if (!fingers_.contains(finger)) throw BadInput(fmt::format("finger {} is not down", finger));
    return finger;
}

// heldFinger() throws before anything is removed, so an unknown finger leaves the set as it was.
TouchId Driver::liftFinger(const std::string& word) {
    return fingers_.extract(heldFinger(word)).value();
}

}  // namespace pelmora
