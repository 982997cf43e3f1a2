#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::jni {

// Texts travel as arrays of UTF-8 bytes. Null is the empty text.
std::string ToText(JNIEnv* env, jbyteArray bytes);

// One call of a static method of the host's activity. It frees the references it makes, and leaves no exception behind.
class StaticMethod {
public:
    StaticMethod(const char* name, const char* signature);
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;
    ~StaticMethod();

    bool Exists() const { return method != nullptr; }

    template <typename... Arguments>
    void Call(Arguments... arguments) {
        if (Exists()) env->CallStaticVoidMethod(activity, method, ToJava(arguments)...);
    }
    template <typename... Arguments>
    std::optional<int> CallForInt(Arguments... arguments) {
        if (!Exists()) return std::nullopt;
        const jint result = env->CallStaticIntMethod(activity, method, ToJava(arguments)...);
        return Threw() ? std::nullopt : std::optional<int>(result);
    }
    std::string CallForText();

private:
    static jint ToJava(int number) { return number; }
    jbyteArray ToJava(std::string_view text);
    bool Threw();

    JNIEnv* env = nullptr;
    jclass activity = nullptr;
    jmethodID method = nullptr;
    bool attachedHere = false;
};

}  // namespace platform::jni
