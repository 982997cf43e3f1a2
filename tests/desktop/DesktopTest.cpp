/*
 * Checks the desktop host's text entry bar, sign-in, advertisement card and command line. Keyboard
 * events are built by hand and passed straight to EntryView, and what it draws is read back from
 * the fixture's renderer. The sign-in and the card are judged by the globals and screen messages
 * they leave for the game. The option tests need no fixture, as they call plain functions.
 */
#include <filesystem>

#include "core/JniCtrl.h"
#include "core/Util.h"
#include "desktop/DesktopHost.h"
#include "desktop/EntryView.h"
#include "server/Account.h"
#include "support/GameFixture.h"

namespace {

using namespace desktop;
using testing::ElementsAre;
using DesktopTest = GameTest;

SDL_Event Key(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }

SDL_Event Typed(Uint32 type, std::string_view text) {
    SDL_Event event{};
    event.type = type;
    // copy adds no terminator; the zeroed event supplies it, provided the text is shorter than the
    // event's array.
    text.copy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text.size());
    return event;
}

TEST_F(DesktopTest, TheEntryShowsASyllableBeingBuiltAndKeepsItWhenItEnds) {
    EntryView entry;
    Canvas canvas(renderer);
    entry.BeginEditing();
    // The finished 한 replaces 하, while 글 is still being built when Backspace comes, so the key
    // deletes nothing here. The bar shows both syllables, but Text leaves out 글 until a touch
    // beside the bar ends the editing.
    for (const SDL_Event& event : {Typed(SDL_TEXTEDITING, "하"), Typed(SDL_TEXTINPUT, "한"),
                                   Typed(SDL_TEXTEDITING, "글"), Key(SDLK_BACKSPACE)}) {
        entry.OnKeyboardEvent(event);
    }
    entry.Draw(canvas);
    EXPECT_TRUE(ShowsText("한글"));
    EXPECT_EQ(entry.Text(), "한");

    EXPECT_TRUE(entry.OnTouchDown(MiddleOf(EntryView::kField)));
    EXPECT_TRUE(entry.IsEditing());
    EXPECT_FALSE(entry.OnTouchDown(kCentre)) << "the game gets a touch beside the bar";
    EXPECT_FALSE(entry.IsEditing());
    EXPECT_EQ(entry.Text(), "한글");
}

TEST_F(DesktopTest, APasswordIsNeverDrawn) {
    EntryView entry;
    Canvas canvas(renderer);
    entry.SetMasked(true);
    entry.BeginEditing();
    entry.OnKeyboardEvent(Typed(SDL_TEXTINPUT, "x비"));
    entry.OnKeyboardEvent(Typed(SDL_TEXTEDITING, "밀"));
    entry.Draw(canvas);
    // Two finished characters and one being built give three stars, one for each character and not
    // for each of the seven bytes.
    EXPECT_THAT(renderer.text, testing::EndsWith("paste***"));
}

TEST_F(DesktopTest, TheLocalAccountIsStablePrivateAndItsFoldersOwn) {
    const auto signIn = [](const std::string& given = "") {
        // The host is new at each sign-in, so an id that stays the same must have been kept
        // outside it.
        DesktopHost desktop("", given);
        desktop.googleConnect();
        desktop.BetweenFrames();
        EXPECT_EQ(desktop.ReadyGoogle(), DesktopHost::kSignedIn);
        return std::string(g_GoogleId.view());
    };
    const std::string first = signIn();
    EXPECT_EQ(signIn(), first);
    EXPECT_EQ(signIn("given"), "given");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(options.data + "/account").permissions(), perms::owner_read | perms::owner_write);
    std::filesystem::remove(options.data + "/account");
    EXPECT_NE(signIn(), first);
}

TEST_F(DesktopTest, TheCardPaysOnceWhenWatchedAndNeverWhenSkipped) {
    g_AdType = AD_DICE_BACK;
    AdCard card;
    // The skip button is touched first, and the check at the top of the second round proves that
    // skipping paid nothing. The second touch misses the button, and running for twice kFrames
    // shows that the payment is not repeated.
    for (const Point touch : {MiddleOf(AdCard::kSkipButton), Point{10, 10}}) {
        EXPECT_THAT(screen.messages, testing::IsEmpty());
        card.Request();
        card.Advance();
        EXPECT_EQ(g_bPause, 1);
        card.OnTouchDown(touch);
        for (int frame = 0; frame < 2 * AdCard::kFrames; ++frame) card.Advance();
        EXPECT_EQ(g_bPause, 0);
    }
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_AD_DICE_BACK}));
}

TEST(DesktopOptions, TheLocaleGivesTheCountry) {
    // Without an underscore the whole name comes back, as with ko; otherwise the part from the
    // underscore up to a dot or @ is taken.
    for (const auto& [locale, country] : {std::pair{"ko_KR.UTF-8", "KR"}, {"ko", "ko"}, {"de_DE@euro", "DE"}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(CountryOfLocale(), country);
    }
    unsetenv("LC_ALL");
}

TEST(DesktopOptions, AddressesAreCheckedAndCompleted) {
    Options options;
    // words is a copy that lives through the call, which keeps the char pointers valid. Accepted
    // arguments give nullopt and refused ones give 2.
    const auto parse = [&](std::vector<std::string> words) {
        words.insert(words.begin(), "emberkeep");
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        return ParseCommandLine(arguments, "", options);
    };
    EXPECT_EQ(parse({"--server", "https://a.test/game", "--chat", "10.0.0.2:99"}), std::nullopt);
    EXPECT_EQ(options.settings.serverUrl, "https://a.test/game/");
    EXPECT_EQ(options.settings.chatAddress, "10.0.0.2");
    EXPECT_EQ(options.settings.chatPort, 99);

    for (const Lines& words :
         {Lines{"--server", "file:///x"}, Lines{"--server", "http://a/", "--chat", "10.0.0.2:70000"},
          Lines{"--chat", "10.0.0.2"}, Lines{"--nonsense"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(words), 2) << words.back();
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    }
}

}  // namespace
