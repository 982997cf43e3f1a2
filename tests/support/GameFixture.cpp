/*
 * Launches the game without a window and gives tests a recording screen and a fake network to
 * drive it with. The game calls the current screen through g_Proc; the recording one notes each
 * event in the fixture's Recording, then runs the callback the test has set for it. Requests wait
 * until the test completes them, and a frame after each completion lets the game take the result.
 */
#include "support/GameFixture.h"

#include "server/HttpCtrl.h"

namespace {

using platform::TouchPhase;

constexpr int kFramesToSend = 4;
// Ends AnswerAll even when each answer brings on another request.
constexpr size_t kMostAnswers = 1000;

class RecordingScreen : public IProcess {
public:
    explicit RecordingScreen(Recording& recording) : recording(recording) {}

    void Process() override { Note('P', recording.onProcess); }
    void Draw() override { Note('D', recording.onDraw); }
    void Init() override { Note('I'); }
    void Free() override { Note('F'); }
    int BackKey() override {
        Note('B');
        return 1;
    }
    void TouchIn(int x, int y, int id) override { Note({TouchPhase::Began, {x, y}, id}); }
    void TouchMove(int x, int y, int id) override { Note({TouchPhase::Moved, {x, y}, id}); }
    void TouchOut(int x, int y, int id) override { Note({TouchPhase::Ended, {x, y}, id}); }
    int SendMess(int type, int a, int b, int c) override {
        recording.messages.push_back({type, a, b, c});
        if (recording.onMessage) recording.onMessage({type, a, b, c});
        return 0;
    }

private:
    // The call is noted before the action runs, so a callback already finds its own event in the
    // record.
    void Note(char call, const std::function<void()>& action = {}) {
        recording.calls += call;
        if (action) action();
    }
    void Note(const SeenTouch& touch) {
        recording.touches.push_back(touch);
        if (recording.onTouch) recording.onTouch(touch);
    }

    Recording& recording;
};

}  // namespace

void PrintTo(const Mess& mess, std::ostream* out) {
    *out << "SendMess(" << mess.type << ", " << mess.a << ", " << mess.b << ", " << mess.c << ")";
}

void PrintTo(const SeenTouch& touch, std::ostream* out) {
    // Indexed by the phase's value, so the order must stay that of TouchPhase: began, moved,
    // ended.
    constexpr const char* kPhases[] = {"down", "move", "up"};
    *out << kPhases[static_cast<int>(touch.phase)] << " " << testing::PrintToString(touch.at) << " #" << touch.id;
}

void PrintTo(const Point& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

GameTest::GameTest() : HeadlessGame({}) {
    options.settings.serverUrl = FakeHttp::kServerUrl;
    options.settings.chatPort = 0;  // nobody can listen there
    Relaunch();
}

// The order matters: InitPacket drops the requests the launch has queued, and only then does the
// recorder replace the logo.
void GameTest::Relaunch() {
    Launch();
    g_HttpCtrl->InitPacket();
    Record();
}

void GameTest::Record(int state) {
    // The new screen refers to the same Recording, so earlier entries and callbacks survive a
    // second call.
    g_Proc = std::make_unique<RecordingScreen>(screen);
    g_ProcState = state;
}

std::string GameTest::NextRequest() {
    return WaitUntil([this] { return http.InFlight(); }, kFramesToSend) ? http.lines.back() : "";
}

std::string GameTest::CompleteNext(std::optional<std::string_view> body) {
    std::string line = NextRequest();
    EXPECT_NE(line, "") << "no request is under way";
    http.Complete(body);
    Wait();
    return line;
}

std::string GameTest::Answer(std::string_view body) { return CompleteNext(body); }

std::string GameTest::FailTransfer() { return CompleteNext(std::nullopt); }

Lines GameTest::AnswerAll(std::string_view body) {
    Lines lines;
    // Looking for a request first lets a stuck queue end the loop quietly; CompleteNext would
    // report a failure.
    while (lines.size() < kMostAnswers && g_HttpCtrl->GetNetState() > 0 && !NextRequest().empty()) {
        lines.push_back(Answer(body));
    }
    return lines;
}

Image GameTest::Render(const std::function<void()>& draw, Size pixels) {
    BeginFrame();
    draw();
    std::optional<Image> picture = Picture(pixels);
    EXPECT_TRUE(picture) << platform::sdl::Window::Error();
    // A failed read-back still gives an image of the size asked for, so later pixel lookups stay
    // within it.
    return picture ? std::move(*picture) : Image(pixels.width, pixels.height);
}
