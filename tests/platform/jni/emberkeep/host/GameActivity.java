package emberkeep.host;

import static java.nio.charset.StandardCharsets.UTF_8;

/** A host as small as can be. It lacks vibrate on purpose, and its LoadUserInfo throws. */
final class GameActivity {
    static native int BackKey();
    static native int GetProcState();
    static native void SendGooglInfo(byte[] accountId, byte[] displayName);
    static native void nativeNotifyFinish();
    static native void setpause();
    static native void startAD();
    static native void endAD();
    static native void SkippAd();
    static native void DialogMess(int answer);
    static native void SetLoadBanner(int loaded);
    static native void FinishGame();
    static native void SendEnterUserNick(byte[] nickname);

    // What the core calls

    static byte[] PhoneInfo() { return "Kr".getBytes(UTF_8); }
    static void googleConnect() { onOtherThread(() -> SendGooglInfo("id-7".getBytes(UTF_8), null)); }
    static int ReadyGoogle() { return 1; }
    static void ShowToast(byte[] text) { note("toast " + new String(text, UTF_8)); }
    static void OpenSite(byte[] address) { note("site " + new String(address, UTF_8)); }
    static void PlayUnityAd() { onOtherThread(GameActivity::startAD); }
    static void SetAdMob(int command) { note("banner " + command); }
    static void sendFrame(int rate) { note("rate " + rate); }
    static void ExitGame(int code) { note("exit " + code); }
    static void ShowShare(byte[] text) { note("share " + new String(text, UTF_8)); }
    static int InstallCheck(int application) { return application + 1; }
    static void LoadUserInfo() { throw new IllegalStateException(); }
    static void CreateDialog(int kind, byte[] title, byte[] text) {
        note("dialog " + kind + " " + new String(title, UTF_8) + " " + new String(text, UTF_8));
    }

    // What the test calls

    static void load() { System.load(System.getProperty("core")); }
    static void endAdvertisement() { onOtherThread(GameActivity::endAD); }
    static void skipAdvertisement() { onOtherThread(GameActivity::SkippAd); }
    static void failSignIn() { onOtherThread(SignIn::SendConnectError); }
    static void pressBack() { onOtherThread(() -> note("back " + BackKey() + " in " + GetProcState())); }
    static void leave() {
        onOtherThread(() -> {
            SendEnterUserNick("nick".getBytes(UTF_8));
            DialogMess(1);
            SetLoadBanner(0);
            FinishGame();
            setpause();
            nativeNotifyFinish();
        });
    }
    static byte[] takeNotes() {
        byte[] taken = notes.toString().getBytes(UTF_8);
        notes.setLength(0);
        return taken;
    }

    private static final StringBuffer notes = new StringBuffer();

    private static void note(String line) { notes.append(line).append(';'); }

    // A real host calls from its user-interface thread, not from the one that runs the frames.
    private static void onOtherThread(Runnable calls) {
        java.util.concurrent.CompletableFuture.runAsync(calls, task -> new Thread(task).start())
                .exceptionally(error -> { note(error.toString()); return null; })
                .join();
    }
}
