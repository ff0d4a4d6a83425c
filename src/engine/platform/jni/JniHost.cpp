/*
 * Finds and calls Java methods by name through JNI, and converts the values both ways. Each public
 * call opens a LocalFrame first, so it can return at any step: the frame's end clears the
 * exception that a failed lookup or a Java method left, and frees the references made on the way.
 * In call(), the end of the method's signature picks the JNI function and the kind of answer.
 */
#include "engine/platform/jni/JniHost.h"

#include <jni.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Frees every local reference made while it lives, and clears whatever exception is pending at its end.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* jni) : jni_(jni) { jni->PushLocalFrame(kCapacity); }
    ~LocalFrame() {
        jni_->ExceptionClear();
        // The null says that no reference has to survive into the outer frame.
        jni_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr int kCapacity = 32;

    JNIEnv* jni_;
};

jclass findClass(JNIEnv* jni, std::string name) {
    // JNI wants java/lang/String for java.lang.String.
    std::ranges::replace(name, '.', '/');
    return jni->FindClass(name.c_str());
}

jmethodID findMethod(JNIEnv* jni, const JavaMethod& method) {
    jclass owner = findClass(jni, method.className);
    // A class that is not found leaves an exception pending, and JNI allows no further lookup
    // while there is one.
    return owner ? jni->GetMethodID(owner, method.name, method.signature) : nullptr;
}

// Logs the exception but leaves it pending, so the caller must return without calling Java again
// and let its LocalFrame clear it.
bool threw(JNIEnv* jni, const JavaMethod& method) {
    if (jni->ExceptionCheck() == JNI_FALSE) return false;
    logLine("the host's {} threw an exception", method.name);
    return true;
}

// JNI's own string functions speak a variant of UTF-8 and do not check it, so Java does the converting.

jobject toJava(JNIEnv* jni, const std::string& text) {
    // Does what new String(bytes, "UTF-8") does in Java. The length counts bytes, not characters,
    // and the references made here last until the caller's LocalFrame ends.
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = jni->NewByteArray(length);
    jni->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = findClass(jni, "java.lang.String");
    return jni->NewObject(type, jni->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                          jni->NewStringUTF("UTF-8"));
}

jvalue toJava(JNIEnv* jni, const JavaValue& value) {
    // A jvalue is a union without a tag, so the kind of each argument has to match its parameter
    // in the method's signature. Nothing here compares them.
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = static_cast<jboolean>(*flag)};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    // What is left is a string or nothing, and nothing becomes a Java null.
    const auto* text = std::get_if<std::string>(&value);
    return {.l = text ? toJava(jni, *text) : nullptr};
}

}  // namespace

std::string fromJava(JNIEnv* environment, jstring text) {
    if (!text) return "";
    // The frame frees only what is made below; `text` belongs to the caller. The bytes are copied
    // into `result` before the frame ends.
    const LocalFrame frame(environment);
    jmethodID getBytes = findMethod(environment, {"java.lang.String", "getBytes", "(Ljava/lang/String;)[B"});
    auto* bytes =
        static_cast<jbyteArray>(environment->CallObjectMethod(text, getBytes, environment->NewStringUTF("UTF-8")));
    if (environment->ExceptionCheck() == JNI_TRUE) return "";
    const jsize length = environment->GetArrayLength(bytes);
    std::string result(static_cast<size_t>(length), '\0');
    environment->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

bool JniHost::hasStaticMethod(const JavaMethod& method) {
    const LocalFrame frame(jni_);
    jclass owner = findClass(jni_, method.className);
    return owner && jni_->GetStaticMethodID(owner, method.name, method.signature);
}

bool JniHost::hasMethod(const JavaMethod& method) {
    const LocalFrame frame(jni_);
    return findMethod(jni_, method) != nullptr;
}

JavaValue JniHost::call(const JavaMethod& accessor, const JavaMethod& method, std::span<const JavaValue> arguments) {
    const LocalFrame frame(jni_);
    jclass owner = findClass(jni_, accessor.className);
    // Each lookup runs only if the one before it succeeded, because a failure leaves an exception
    // pending.
    jmethodID getter = owner ? jni_->GetStaticMethodID(owner, accessor.name, accessor.signature) : nullptr;
    jmethodID target = getter ? findMethod(jni_, method) : nullptr;
    if (!target) return {};
    jobject object = jni_->CallStaticObjectMethod(owner, getter);
    // An accessor that throws is logged; one that returns null quietly gives nothing.
    if (threw(jni_, accessor) || !object) return {};

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) values.push_back(toJava(jni_, argument));
    const std::string_view signature = method.signature;
    // The return type follows the closing bracket: "(I)Z" gives a bool, and "()Ljava/lang/String;"
    // a string.
    if (signature.ends_with(")Z")) {
        const jboolean answer = jni_->CallBooleanMethodA(object, target, values.data());
        // After an exception the answer means nothing, so the empty value is returned in its
        // place.
        return threw(jni_, method) ? JavaValue() : answer != JNI_FALSE;
    }
    if (signature.ends_with(")Ljava/lang/String;")) {
        auto* answer = static_cast<jstring>(jni_->CallObjectMethodA(object, target, values.data()));
        // A null String comes back as "", which the caller can tell from the empty value of a
        // failed call.
        return threw(jni_, method) ? JavaValue() : fromJava(jni_, answer);
    }
    jni_->CallVoidMethodA(object, target, values.data());
    threw(jni_, method);
    return {};
}

}  // namespace engine
