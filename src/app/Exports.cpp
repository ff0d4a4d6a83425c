// The natives of pelmora.AppActivity. The host calls them all on one thread, the game's main thread.

#include <jni.h>

#include "app/GameApplication.h"
#include "app/Natives.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/DesktopLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/jni/JniHost.h"
#include "engine/storage/Files.h"

namespace {

using namespace engine;

/// What nativeFrame answers, after DesktopLoop's outcomes.
constexpr jint kFailed = 3;

// Members are destroyed in reverse, so the loop goes before the runtime it was built from, and
// both go before java, which platform() points to.
struct Process {
    std::optional<JniHost> java;
    std::optional<Runtime> runtime;
    std::optional<DesktopLoop> loop;
    bool failed = false;
};

Process& process() {
    return service<Process>();
}

/// No exception may cross into Java: one that gets this far ends the game, with its message.
bool guarded(const std::function<void()>& work) noexcept {
    // A failure is final: failed is never cleared, so after one exception no further work is run.
    if (process().failed) return false;
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logLine("pelmora: {}", error.what());
    } catch (...) {
        logLine("pelmora: unknown error");
    }
    process().failed = true;
    return false;
}

// The loop exists only between a nativeStart that succeeded and nativeStop; calls outside that
// span are dropped and answer false.
bool whileRunning(const std::function<void()>& work) noexcept {
    return process().loop && guarded(work);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_pelmora_AppActivity_nativeStart(JNIEnv* jni, jclass, jstring resources,
                                                            jboolean fullscreen) {
    guarded([&] {
        platform().java = &process().java.emplace(jni);
        Runtime& runtime = process().runtime.emplace(
            std::make_unique<pelmora::GameApplication>(),
            Runtime::Options{
                .resourceFolder = fromJava(jni, resources),
                .writableFolder = Files::userDataFolder("pelmora"),
                .window = {.title = "Pelmora", .size = {640, 1136}, .fullscreen = fullscreen != JNI_FALSE}});
        window().setIcon("AppIcon.png");
        // Comes last, because whileRunning takes the loop as proof that the steps before it
        // succeeded. If one of them throws, there is no loop and nativeFrame answers kFailed.
        process().loop.emplace(runtime);
    });
}

JNIEXPORT jint JNICALL Java_pelmora_AppActivity_nativeFrame(JNIEnv*, jclass) {
    // Keeps this value when there is no loop or when the turn throws.
    jint outcome = kFailed;
    whileRunning([&outcome] { outcome = static_cast<jint>(process().loop->turn()); });
    return outcome;
}

JNIEXPORT jboolean JNICALL Java_pelmora_AppActivity_nativeStop(JNIEnv*, jclass) {
    return static_cast<jboolean>(whileRunning([] {
        // The runtime is told while it is still whole; then the loop is destroyed before the
        // runtime. A second call finds no loop and returns false.
        process().runtime->enterBackground();
        process().loop.reset();
        process().runtime.reset();
    }));
}

JNIEXPORT void JNICALL Java_pelmora_AppActivity_postNotification(JNIEnv* jni, jclass, jstring name) {
    // The name is converted inside the guard, so an exception from the conversion is caught too.
    whileRunning([&] { pelmora::postNotification(fromJava(jni, name)); });
}

JNIEXPORT void JNICALL Java_pelmora_AppActivity_nativeSwitchLanguage(JNIEnv*, jclass) {
    whileRunning(pelmora::nativeSwitchLanguage);
}

JNIEXPORT void JNICALL Java_pelmora_AppActivity_nativeObtainRewardAdsBonus(JNIEnv*, jclass) {
    whileRunning(pelmora::nativeObtainRewardAdsBonus);
}
}
