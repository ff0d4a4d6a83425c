#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// What a property list holds. Reading it as the wrong type gives the fallback, so damaged data never throws.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;
    using Content = std::variant<std::monostate, bool, int, double, std::string, Array, Dictionary>;

    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int number) : content_(number) {}
    Value(double number) : content_(number) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(Array items) : content_(std::move(items)) {}
    Value(Dictionary entries) : content_(std::move(entries)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(content_);
    }
    bool isNull() const { return is<std::monostate>(); }
    const Content& content() const { return content_; }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    /// Whole numbers count too.
    float asFloat(float fallback = 0) const;
    /// From an array of two numbers.
    Vec2 asPoint() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    /// Null when there is no such key.
    const Value& operator[](std::string_view key) const;
    /// Throws std::out_of_range, naming the key and the file that it was expected in.
    const Value& at(std::string_view key) const;
    void setOrigin(std::shared_ptr<const std::string> file) { origin_ = std::move(file); }

    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& orEmpty() const;

    Content content_;
    std::shared_ptr<const std::string> origin_;
};

}  // namespace engine
