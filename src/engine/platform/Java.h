#pragma once

#include <span>
#include <string>
#include <variant>

namespace engine {

/// What crosses into Java and back: nothing, a boolean, an int or a String.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

struct JavaMethod {
    const char* className;  ///< dotted
    const char* name;
    const char* signature;
};

/// The seam between the game and its host: JNI in a real run, a recorder in tests. Nothing here throws.
class JavaHost {
public:
    virtual ~JavaHost() = default;

    virtual bool hasStaticMethod(const JavaMethod& method) = 0;
    virtual bool hasMethod(const JavaMethod& method) = 0;
    /// Calls `method` on the object that the static `accessor` returns. Gives nothing when any of that fails.
    virtual JavaValue call(const JavaMethod& accessor, const JavaMethod& method,
                           std::span<const JavaValue> arguments) = 0;
};

}  // namespace engine
