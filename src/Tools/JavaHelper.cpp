/*
 * Carries calls from the game to the Java host. The public methods go through invoke, which checks
 * that the method exists, fetches the activity and calls the method on it. Where a value is
 * wanted, answerAs turns the reply into a plain one, with a default if there is none.
 */
#include "Tools/JavaHelper.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace pelmora {
namespace {

using namespace engine;

/// Empty when the host lacks the method.
std::optional<JavaValue> invoke(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {}) {
    JavaHost* host = platform().java;
    // The accessor is looked up on the called method's own class, so each such class needs a
    // static getJavaActivity.
    const JavaMethod accessor{method.className, "getJavaActivity", "()Ljava/lang/Object;"};
    const bool hasActivity = host && host->hasStaticMethod(accessor);
    if (!hasActivity) logLine("Does not found function {} to create object {}", accessor.name, method.className);
    if (!host || !host->hasMethod(method)) return std::nullopt;
    // A method that exists without a reachable activity gives a default JavaValue, not nullopt, so
    // invokeMemberMethod does not report the method as missing.
    return hasActivity ? host->call(accessor, method, {arguments.begin(), arguments.size()}) : JavaValue();
}

template <class T>
T answerAs(const std::optional<JavaValue>& answer) {
    // An answer of another type counts as none, so the caller gets false or an empty string
    // instead of an exception from std::get.
    return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : T();
}

}  // namespace

JavaHelper& JavaHelper::getInstance() {
    static JavaHelper instance;
    return instance;
}

void JavaHelper::invokeMemberMethod(const char* className, const char* method, const char* signature) const {
    if (!invoke({className, method, signature})) logLine("{} 函数不存在", method);
}

std::string JavaHelper::invokeMethodWithStringRetVal(const char* className, const char* method,
                                                     const char* signature) const {
    return answerAs<std::string>(invoke({className, method, signature}));
}

bool JavaHelper::invokeMethodWithBoolRet(const char* className, const char* method, const char* signature) const {
    return answerAs<bool>(invoke({className, method, signature}));
}

std::string JavaHelper::invokeMethodWithStringParameter(const char* className, const char* method,
                                                        const char* signature, const std::string& argument) const {
    return answerAs<std::string>(invoke({className, method, signature}, {argument}));
}

void JavaHelper::invokeMethodWith4CStringParameter(const char* className, const char* method, const char* signature,
                                                   const std::string& first, const std::string& second,
                                                   const std::string& third, const std::string& fourth,
                                                   int number) const {
    // The signature must name four strings and then the int, in this order.
    invoke({className, method, signature}, {first, second, third, fourth, number});
}

}  // namespace pelmora
