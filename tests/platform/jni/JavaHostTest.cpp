/*
 * Runs a real Java machine inside the test process and exercises the bridge both ways. Core calls
 * go through g_JniCtrl and JavaHost to static Java methods, which leave notes that the tests read
 * back. Calls from Java into the core wait until JavaHost::DeliverCalls runs. The machine starts
 * once, and what it prints gathers in one string that must still be empty after a test.
 */
#include <jni.h>

#include <thread>

#include "core/JniCtrl.h"
#include "core/Util.h"
#include "platform/jni/JavaHost.h"
#include "platform/jni/StaticMethod.h"
#include "server/Account.h"
#include "support/GameFixture.h"

// A Java machine handles its own segmentation faults, and never frees its memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace {

using platform::jni::JavaHost;
using platform::jni::StaticMethod;
using testing::ElementsAre;

// All that the machine prints, which is where -Xcheck:jni complains.
std::string complaints;

// Stands in for vfprintf, so it returns the full length even where the kept text is cut to 1023
// characters.
jint JNICALL KeepComplaint(FILE* /*stream*/, const char* format, va_list arguments) {
    std::array<char, 1024> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    complaints += line.data();
    return length;
}

// A process can have only one.
bool StartJava() {
    // The options hold bare pointers into these strings, which must therefore live until the
    // machine is created.
    std::string texts[] = {"vfprintf",
                           "-Xcheck:jni",
                           "-Xint",
                           "-Xrs",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData",
                           "-Djava.class.path=" JAVA_CLASSES,
                           "-Dcore=" CORE_LIBRARY};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), reinterpret_cast<void*>(KeepComplaint)});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* machine = nullptr;
    void* found = nullptr;
    if (JNI_CreateJavaVM(&machine, &found, &arguments) != JNI_OK) return false;
    auto* const env = static_cast<JNIEnv*>(found);
    // A class that isn't found leaves an exception pending, which the check at the end turns into
    // a failed start.
    jclass activity = env->FindClass("emberkeep/host/GameActivity");
    if (activity != nullptr) env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "load", "()V"));
    return env->ExceptionCheck() == JNI_FALSE;
}

class JavaHostTest : public GameTest {
protected:
    void SetUp() override {
        // A static local runs StartJava once per process; after a failure, later tests fail here
        // too instead of trying again.
        static const bool started = StartJava();
        ASSERT_TRUE(started) << complaints;
        // Copies the services already installed and replaces just the host.
        platform::Services services = platform::Get();
        services.host = &java;
        platform::Install(services);
    }
    void TearDown() override { EXPECT_EQ(complaints, ""); }

    static void Tell(const char* method) { StaticMethod(method, "()V").Call(); }
    // Reads the notes as a byte array, and reading empties them: the second toast below comes back
    // without the first.
    static std::string Notes() { return StaticMethod("takeNotes", "()[B").CallForText(); }

    JavaHost java;
};

TEST_F(JavaHostTest, TheCoreReachesEveryStaticMethod) {
    g_JniCtrl->GetPhoneInfo();
    EXPECT_EQ(g_English, 0);

    g_JniCtrl->ShowToast("안녕 😀");
    g_JniCtrl->OpenSite("https://a.test/");
    g_JniCtrl->ShowBarBanner(true);
    g_JniCtrl->SetFrame(60);
    g_JniCtrl->Create_Dialog(3, "title", "");
    g_JniCtrl->SendShare("look");
    g_JniCtrl->ExitGame();
    EXPECT_EQ(Notes(), "toast 안녕 😀;site https://a.test/;banner 1;rate 24;dialog 3 title ;share look;exit 0;");
    EXPECT_EQ(g_JniCtrl->isInstallApp(41), 42);

    // A toast of 150 characters arrives cut to 99.
    g_JniCtrl->ShowToast(std::string(150, 'x'));
    EXPECT_EQ(Notes(), "toast " + std::string(99, 'x') + ";");
}

TEST_F(JavaHostTest, MissingAndThrowingMethodsAreSkippedOnAnyThread) {
    const auto calls = [this] {
        for (int i = 0; i < 100; ++i) {
            // A Java exception left pending would spoil the next JNI call, which PhoneInfo would
            // show in the same round. The second run comes from a thread that the machine hasn't
            // seen before.
            java.vibrate();
            java.LoadUserInfo();
            EXPECT_EQ(java.PhoneInfo(), "Kr");
        }
    };
    calls();
    std::thread(calls).join();
}

TEST_F(JavaHostTest, ASignInReachesTheCoreOnlyBetweenFrames) {
    g_CheckLogin = 1;
    g_JniCtrl->GoogleLogin();
    // The Java side has answered, but the id must not reach the core's globals before
    // DeliverCalls.
    EXPECT_EQ(g_GoogleId.view(), "");

    JavaHost::DeliverCalls();
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_GOOGLE_ACCOUNT}));
    EXPECT_THAT(NextRequest(), testing::AllOf(testing::StartsWith("cmd0003?"), testing::HasSubstr("=id-7")));
    EXPECT_TRUE(WaitUntil([] { return g_CheckLogin == 0; }, FIXFRAME));

    Tell("failSignIn");
    JavaHost::DeliverCalls();
    EXPECT_EQ(Notes(), "toast Please Check Your Network;");
}

TEST_F(JavaHostTest, AnAdvertisementPausesAndPaysOnlyAtItsEnd) {
    g_AdType = AD_DICE_FORWARD;
    for (const char* outcome : {"skipAdvertisement", "endAdvertisement"}) {
        // At the second round this shows that skipping paid nothing. The kind of advertisement is
        // set once, before the loop, and must survive the skip for the second round to pay.
        EXPECT_THAT(screen.messages, testing::IsEmpty());
        g_JniCtrl->AdCtrl();
        JavaHost::DeliverCalls();
        EXPECT_EQ(g_bPause, 1);
        Tell(outcome);
        JavaHost::DeliverCalls();
        EXPECT_EQ(g_bPause, 0);
    }
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_AD_DICE_FORWARD}));
}

TEST_F(JavaHostTest, TheOtherNativeMethodsAreBound) {
    // Takes out whatever is still waiting, so that the next delivery concerns just the two calls
    // told below.
    JavaHost::DeliverCalls();
    Tell("pressBack");
    Tell("leave");
    JavaHost::DeliverCalls();
    EXPECT_EQ(Notes(), "back 1 in 2;banner 5;");
    EXPECT_EQ(screen.calls, "B");
    EXPECT_EQ(g_bPause, 1);
    EXPECT_TRUE(HasEnded());
}

}  // namespace
