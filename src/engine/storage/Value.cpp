/*
 * Reads a stored value as the type the caller wants, giving a fallback or an empty object when the
 * variant holds something else. Lookups go through asDictionary, so chained keys on a missing
 * branch end in a null value, while at() throws instead.
 */
#include "engine/storage/Value.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

template <class T>
const T& Value::orEmpty() const {
    // One empty object for each T, so the returned reference outlives the call.
    static const T empty;
    return is<T>() ? std::get<T>(content_) : empty;
}

bool Value::asBool(bool fallback) const {
    return is<bool>() ? std::get<bool>(content_) : fallback;
}

int Value::asInt(int fallback) const {
    return is<int>() ? std::get<int>(content_) : fallback;
}

float Value::asFloat(float fallback) const {
    // The int 3 reads as 3.0f, though asInt does not take a double.
    if (is<int>()) return static_cast<float>(asInt());
    return is<double>() ? static_cast<float>(std::get<double>(content_)) : fallback;
}

Vec2 Value::asPoint() const {
    const Array& pair = asArray();
    return pair.size() == 2 ? Vec2{pair[0].asFloat(), pair[1].asFloat()} : Vec2{};
}

const std::string& Value::asString() const {
    return orEmpty<std::string>();
}

const Value::Array& Value::asArray() const {
    return orEmpty<Array>();
}

const Value::Dictionary& Value::asDictionary() const {
    return orEmpty<Dictionary>();
}

const Value& Value::operator[](std::string_view key) const {
    static const Value nothing;
    const auto found = asDictionary().find(key);
    return found == asDictionary().end() ? nothing : found->second;
}

const Value& Value::at(std::string_view key) const {
    if (asDictionary().contains(key)) return (*this)[key];
    throw std::out_of_range(fmt::format("{}: key not found: {}", origin_ ? *origin_ : "property list", key));
}

bool Value::operator==(const Value& other) const {
    // The origin takes no part, and int 1 differs from double 1.0.
    return content_ == other.content_;
}

}  // namespace engine
