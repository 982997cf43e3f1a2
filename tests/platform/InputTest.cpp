/*
 * Checks the line editor, the translation of SDL events into touches, and the reading of packaged
 * files. The editor and touch tests record what reaches a listener as lines of text, so one
 * comparison covers both content and order. Touches go from TouchInput, which scales them, to a
 * FrameStepper, which holds them until a frame runs.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "drive/Devices.h"
#include "platform/LineEditor.h"
#include "platform/sdl/TouchInput.h"

namespace {

using namespace platform;
using testing::ElementsAre;

// The fixture is itself the delegate. Editing has already begun when a test body starts.
class EditorTest : public testing::Test, public TextBox::Delegate {
protected:
    EditorTest() {
        editor.Prepare({}, this);
        editor.BeginEditing();
    }
    void OnEditTextChanged(std::string_view text) override { reports.emplace_back(text); }
    void OnEditEnded() override { reports.emplace_back("(end)"); }

    LineEditor editor;
    std::vector<std::string> reports;
};

TEST_F(EditorTest, EditsWholeCharactersAtTheCaret) {
    // The caret goes before é, Backspace takes the three bytes of 한 at once, and 글 lands before é.
    // The first Delete takes é; the second, at the end, and the Backspace at the start change
    // nothing and so report nothing.
    editor.Insert("a한é");
    editor.MoveLeft();
    editor.Backspace();
    editor.Insert("글");
    editor.Delete();
    editor.Delete();
    editor.MoveToStart();
    editor.Backspace();
    editor.MoveRight();
    editor.Insert("-");
    editor.Finish();
    editor.Insert("late");
    editor.Finish();
    EXPECT_THAT(reports, ElementsAre("a한é", "aé", "a글é", "a글", "a-글", "(end)"));
}

TEST_F(EditorTest, APasteIsCleanedAndCutToTheLengthInCharacters) {
    editor.SetMaxLength(4);
    // The limit counts characters, not bytes: 가나다라 is 4 characters but 12 bytes. Control
    // characters and malformed UTF-8 are dropped without using up the length.
    editor.Insert("가\r\n\t\xFF\xC0\x80\xED\xA0\x80\xE2\x82나다라마");
    editor.Insert("x");
    EXPECT_THAT(reports, ElementsAre("가나다라"));
}

TEST_F(EditorTest, CancellingRestoresTheGivenTextAndHidingReportsNothing) {
    editor.SetText("old");
    editor.Insert("er");
    editor.Cancel();
    editor.BeginEditing();
    editor.SetVisible(false);
    editor.Finish();
    EXPECT_THAT(reports, ElementsAre("older", "old"));
}

// Writes down each set of touches, and each frame, as one line.
struct TouchLog : Screen {
    void RunFrame() override { lines.emplace_back("frame"); }
    void OnTouchesBegan(std::span<const Touch> touches) override { Note("down", touches); }
    void OnTouchesMoved(std::span<const Touch> touches) override { Note("move", touches); }
    void OnTouchesEnded(std::span<const Touch> touches) override { Note("up", touches); }
    void Note(std::string line, std::span<const Touch> touches) {
        for (const auto& [x, y, id] : touches) {
            line += " #" + std::to_string(id) + "@" + std::to_string(int(x)) + "," + std::to_string(int(y));
        }
        lines.push_back(line);
    }

    std::vector<std::string> lines;
};

TEST(Touches, MouseAndFingersArriveInDesignSpaceAndInSets) {
    // Here `which` is the button and `device` the mouse; SDL_TOUCH_MOUSEID marks a mouse event
    // that SDL made from a finger.
    const auto button = [](Uint32 type, Uint8 which, Uint32 device = 0) {
        return SDL_Event{.button = {.type = type, .which = device, .button = which, .x = 100, .y = 50}};
    };
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        return SDL_Event{.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5F, .y = 0.25F}};
    };
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 200, .y = 0}};

    TouchLog log;
    FrameStepper stepper;
    stepper.Show(&log);
    sdl::TouchInput input({1000, 400});
    // The window is 2000 by 200 and the design 1000 by 400 with y upwards, so mouse x 100 becomes
    // 50, and finger y 0.25 becomes 300. Motion without a held left button, the right button and
    // the finger's mouse double yield no touch. Finger 901 takes number 0, which the mouse has
    // freed.
    for (const SDL_Event& event :
         {motion, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
          finger(SDL_FINGERDOWN, 900), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), motion,
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), motion, finger(SDL_FINGERDOWN, 901), finger(SDL_FINGERUP, 900)}) {
        if (const auto touch = input.Translate(event, {2000, 200})) stepper.AddTouch(touch->phase, touch->touch);
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
    stepper.RunFrame();
    stepper.RunFrame();
    EXPECT_THAT(log.lines, ElementsAre("down #0@50,299 #1@500,300", "move #0@100,399", "up #0@50,299",
                                       "down #0@500,300", "up #1@500,300", "frame", "frame"));
}

TEST(DirectoryFiles, NoNameLeadsOutOfThePackage) {
    const drive::TempFolder root;
    std::filesystem::create_directories(root.Path() + "/assets/sub");
    std::ofstream(root.Path() + "/secret") << "s";
    std::ofstream(root.Path() + "/assets/sub/a..b") << "ok";

    DirectoryFiles files(root.Path() + "/assets", root.Path());
    EXPECT_EQ(files.ReadPackaged("sub/a..b"), (Bytes{'o', 'k'}));
    // These names climb out directly, climb after a descent, and start at the root; two dots
    // inside a file name remain allowed.
    for (const std::string& name :
         {std::string("../secret"), std::string("sub/../../secret"), root.Path() + "/secret"}) {
        EXPECT_EQ(files.ReadPackaged(name), std::nullopt) << name;
        EXPECT_EQ(files.FullPath(name), "") << name;
    }
    EXPECT_EQ(files.ReadPackaged("sub"), std::nullopt);
}

}  // namespace
