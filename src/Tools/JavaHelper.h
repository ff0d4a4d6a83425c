#pragma once

#include <string>

#include "engine/platform/Java.h"

namespace pelmora {

/// The host's activity, which is all of Java that the game knows.
inline constexpr const char* kActivityClass = "pelmora.AppActivity";

/// Calls methods of the host's activity object. A call that the host cannot answer gives false or "".
class JavaHelper {
public:
    static JavaHelper& getInstance();

    void invokeMemberMethod(const char* className, const char* method, const char* signature) const;
    std::string invokeMethodWithStringRetVal(const char* className, const char* method, const char* signature) const;
    bool invokeMethodWithBoolRet(const char* className, const char* method, const char* signature) const;
    /// The method may return a String or nothing.
    std::string invokeMethodWithStringParameter(const char* className, const char* method, const char* signature,
                                                const std::string& argument) const;
    void invokeMethodWith4CStringParameter(const char* className, const char* method, const char* signature,
                                           const std::string& first, const std::string& second,
                                           const std::string& third, const std::string& fourth, int number) const;
};

/// Calls a method of the activity that takes and returns nothing.
inline void tellHost(const char* method) {
    JavaHelper::getInstance().invokeMemberMethod(kActivityClass, method, "()V");
}

}  // namespace pelmora
