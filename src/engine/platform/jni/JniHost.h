#pragma once

#include "engine/platform/Java.h"

struct JNIEnv_;
class _jstring;  // NOLINT(bugprone-reserved-identifier): JNI's own name

namespace engine {

/// The real Java VM, for the thread that the environment belongs to. Every call leaves no exception pending and no
/// local reference behind.
class JniHost final : public JavaHost {
public:
    explicit JniHost(JNIEnv_* environment) : jni_(environment) {}

    bool hasStaticMethod(const JavaMethod& method) override;
    bool hasMethod(const JavaMethod& method) override;
    JavaValue call(const JavaMethod& accessor, const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    JNIEnv_* jni_;
};

/// As UTF-8; "" for null.
std::string fromJava(JNIEnv_* environment, _jstring* text);

}  // namespace engine
