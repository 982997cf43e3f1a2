package emberkeep.host;

final class SignIn {
    static native void SendConnectError();
}
