#pragma once

#include <gmock/gmock.h>

#include "core/Process.h"
#include "drive/HeadlessGame.h"
#include "support/FakeHttp.h"

using platform::sdl::Image;
using platform::sdl::Pixel;
using Lines = std::vector<std::string>;

struct Mess {
    int type = 0;
    int a = 0;
    int b = 0;
    int c = 0;

    bool operator==(const Mess&) const = default;
};

struct SeenTouch {
    platform::TouchPhase phase;
    Point at;
    int id = 0;

    bool operator==(const SeenTouch&) const = default;
};

void PrintTo(const Mess& mess, std::ostream* out);
void PrintTo(const SeenTouch& touch, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);

// What reached the recording screen state, and what the test has it do.
struct Recording {
    std::vector<Mess> messages;
    std::vector<SeenTouch> touches;
    std::string calls;  // a letter each: Process, Draw, Init, Free, BackKey

    std::function<void()> onProcess;
    std::function<void()> onDraw;
    std::function<void(const SeenTouch&)> onTouch;
    std::function<void(const Mess&)> onMessage;
};

// For tests of one part of the game. The game is launched on the real content, in English, with a fake network and a
// temporary data folder. Its request queue is empty, and its screen state only records. See HeadlessGame for frames,
// touches and devices.
class GameTest : public testing::Test, public drive::HeadlessGame {
public:
    static constexpr std::string_view kSuccess = R"({"result":"1"})";

    GameTest();
    ~GameTest() override { Quit(); }

    // Launches anew as described above. Launch() instead leaves the logo and its two requests in place.
    void Relaunch();
    // Makes the recording state current, under that state's number.
    void Record(int state = PS_TITLE);

    // Runs frames until a request is in flight and gives its line; empty if none comes.
    std::string NextRequest();
    // Both complete the next request, run the frame that takes it off the queue, and give its line.
    std::string Answer(std::string_view body = kSuccess);
    std::string FailTransfer();
    // Answers every request, follow-ups too, until the queue is empty or stuck, and gives their lines.
    Lines AnswerAll(std::string_view body = kSuccess);

    // Lays a picture over the content: PutPicture("test.png", Image(4, 4, {255, 0, 0, 255})).
    void PutPicture(const std::string& name, const Image& picture) { files.Put(name, picture.EncodePng()); }
    // What `draw` puts on a black screen, read back from real GL.
    Image Render(const std::function<void()>& draw, Size pixels = {kScreenWidth, kScreenHeight});

    FakeHttp http;
    Recording screen;

private:
    platform::HttpClient& Http() override { return http; }
    void FinishTransfers() override {}
    std::string CompleteNext(std::optional<std::string_view> body);
};
