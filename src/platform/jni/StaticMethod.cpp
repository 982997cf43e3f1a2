/*
 * Calls static methods of the activity from any native thread, and undoes what each call needed.
 * JNI_OnLoad supplies the machine and the class; before it has run, a StaticMethod has no method
 * and its calls do nothing. The constructor finds the thread's environment, opens a frame for
 * local references and looks the method up; the destructor reverses this.
 */
#include "platform/jni/StaticMethod.h"

#include <atomic>

namespace platform::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
constexpr char kActivityClass[] = "emberkeep/host/GameActivity";
constexpr jint kLocalReferences = 4;

// Set once, when Java loads the library.
std::atomic<JavaVM*> machine = nullptr;
jclass activityClass = nullptr;

}  // namespace

std::string ToText(JNIEnv* env, jbyteArray bytes) {
    if (bytes == nullptr) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string text(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

StaticMethod::StaticMethod(const char* name, const char* signature) {
    JavaVM* const vm = machine;
    if (vm == nullptr) return;
    void* found = nullptr;
    // A thread that Java does not know yet has no environment until it is attached.
    if (vm->GetEnv(&found, kVersion) == JNI_EDETACHED)
        attachedHere = vm->AttachCurrentThread(&found, nullptr) == JNI_OK;
    env = static_cast<JNIEnv*>(found);
    if (env == nullptr) return;
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        Threw();
        // Without a frame there is nothing to pop; the destructor then only detaches.
        env = nullptr;
        return;
    }
    activity = activityClass;
    method = env->GetStaticMethodID(activity, name, signature);
    // A failed lookup leaves a NoSuchMethodError pending, which would upset the next JNI call.
    Threw();
}

StaticMethod::~StaticMethod() {
    if (env != nullptr) {
        // Call does not check for exceptions, so one it caused is cleared here.
        Threw();
        env->PopLocalFrame(nullptr);
    }
    // A thread that was attached before must stay so, because its other code still uses the
    // environment.
    if (attachedHere) machine.load()->DetachCurrentThread();
}

std::string StaticMethod::CallForText() {
    if (!Exists()) return {};
    auto* const bytes = static_cast<jbyteArray>(env->CallStaticObjectMethod(activity, method));
    // After an exception the returned reference means nothing.
    return Threw() ? std::string() : ToText(env, bytes);
}

jbyteArray StaticMethod::ToJava(std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    // When the allocation failed there is no array to fill.
    if (!Threw()) env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    return Threw() ? nullptr : bytes;
}

bool StaticMethod::Threw() {
    if (env->ExceptionCheck() == JNI_FALSE) return false;
    env->ExceptionClear();
    return true;
}

// The class is looked up here because only the loading thread is sure to see the application's class loader.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* found = nullptr;
    if (vm->GetEnv(&found, kVersion) != JNI_OK) return JNI_ERR;
    auto* const env = static_cast<JNIEnv*>(found);
    jclass local = env->FindClass(kActivityClass);
    if (local == nullptr) return JNI_ERR;
    // The local reference ends with this function; the global one serves all threads.
    activityClass = static_cast<jclass>(env->NewGlobalRef(local));
    // Stored last, so a thread that sees the machine also sees the class.
    machine = vm;
    return kVersion;
}

}  // namespace platform::jni
