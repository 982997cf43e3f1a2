/*
 * Takes calls from Java on any thread, queues them under a mutex, and runs them in order of
 * arrival on the thread that calls DeliverCalls. The two methods that return a value read it from
 * an atomic, which a delivery updates.
 */
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "core/HostCalls.h"
#include "platform/jni/JavaHost.h"
#include "platform/jni/StaticMethod.h"

namespace platform::jni {
namespace {

using Call = std::function<void()>;

std::mutex waitingMutex;
std::vector<Call> waiting;

// Java cannot wait for the frame loop, so its two questions get the answers of the last delivery.
std::atomic<int> procState = 0;
// The answer until a first key press has been delivered.
std::atomic<int> backKeyAnswer = 1;

void Post(Call call) {
    const std::lock_guard lock(waitingMutex);
    waiting.push_back(std::move(call));
}

}  // namespace

void JavaHost::DeliverCalls() {
    std::vector<Call> due;
    {
        const std::lock_guard lock(waitingMutex);
        // The swap keeps the lock short and the calls outside it, so a call that leads back into a
        // native method can queue another without a deadlock. That one waits for the next
        // delivery.
        due.swap(waiting);
    }
    for (const Call& call : due) call();
    // Read after the calls, so that it includes their effect.
    procState = host::GetProcState();
}

// Builds the name by which Java finds a native method, such as
// Java_emberkeep_host_GameActivity_BackKey.
#define NATIVE(Result, owner, name) extern "C" JNIEXPORT Result JNICALL Java_emberkeep_host_##owner##_##name

NATIVE(jint, GameActivity, BackKey)(JNIEnv*, jclass) {
    Post([] { backKeyAnswer = host::BackKey(); });
    // Usually the answer to an earlier press, as this one is still in the queue.
    return backKeyAnswer;
}

NATIVE(jint, GameActivity, GetProcState)(JNIEnv*, jclass) { return procState; }

NATIVE(void, GameActivity, SendGooglInfo)(JNIEnv* env, jclass, jbyteArray accountId, jbyteArray displayName) {
    // The arrays are valid only until this method returns, so their bytes are copied before the
    // call is queued.
    Post([id = ToText(env, accountId), name = ToText(env, displayName)] { host::SendGooglInfo(id, name); });
}

NATIVE(void, GameActivity, SendEnterUserNick)(JNIEnv* env, jclass, jbyteArray nickname) {
    Post([text = ToText(env, nickname)] { host::SendEnterUserNick(text); });
}

NATIVE(void, GameActivity, DialogMess)(JNIEnv*, jclass, jint answer) {
    Post([answer] { host::DialogMess(answer); });
}

NATIVE(void, GameActivity, SetLoadBanner)(JNIEnv*, jclass, jint loaded) {
    Post([loaded] { host::SetLoadBanner(loaded); });
}

NATIVE(void, GameActivity, nativeNotifyFinish)(JNIEnv*, jclass) { Post(host::nativeNotifyFinish); }
NATIVE(void, GameActivity, setpause)(JNIEnv*, jclass) { Post(host::setpause); }
NATIVE(void, GameActivity, startAD)(JNIEnv*, jclass) { Post(host::startAD); }
NATIVE(void, GameActivity, endAD)(JNIEnv*, jclass) { Post(host::endAD); }
NATIVE(void, GameActivity, SkippAd)(JNIEnv*, jclass) { Post(host::SkippAd); }
NATIVE(void, GameActivity, FinishGame)(JNIEnv*, jclass) { Post(host::FinishGame); }
NATIVE(void, SignIn, SendConnectError)(JNIEnv*, jclass) { Post(host::SendConnectError); }

}  // namespace platform::jni
