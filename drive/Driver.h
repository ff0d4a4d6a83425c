#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <set>
#include <stdexcept>

#include "harness/Harness.h"

namespace pelmora {

/// Writes JSON whose every string and key is UTF-8, whatever bytes the game logs or shows: what is not UTF-8 becomes
/// U+FFFD.
class JsonWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;
    bool String(std::string_view text);
    bool Key(std::string_view text) { return String(text); }
};

/// A command or an option that makes no sense. Nothing has been changed.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole of a word as a finite number.
template <class Number>
Number parseNumber(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(number))) {
        throw BadInput("not a suitable number: " + std::string(word));
    }
    return number;
}

/// Carries out a script's commands on a Harness, and answers each with a line of JSON. See docs/changing.md.
class Driver {
public:
    explicit Driver(Harness& game);

    /// Empty for a blank line or a comment.
    std::string answer(const std::string& line);
    bool hadBadCommand() const { return hadBadCommand_; }

private:
    using Words = std::vector<std::string>;
    using Json = JsonWriter;
    struct Command {
        std::string_view name;
        std::string_view arguments;  ///< one word each, optional ones in brackets
        std::function<void(const Words&, Json&)> run;
    };

    void carryOut(const Words& words, Json& json);
    void step();
    void awaitDownloads();
    void putDown(TouchId finger, Vec2 point);
    /// A finger of the script's that is on the screen, though the game may have cancelled it since.
    TouchId heldFinger(const std::string& word) const;
    TouchId liftFinger(const std::string& word);

    Harness& game_;
    std::vector<Command> commands_;
    std::set<TouchId> fingers_;
    bool draws_ = false;
    bool gaveUpOnServer_ = false;
    bool hadBadCommand_ = false;
};

}  // namespace pelmora
