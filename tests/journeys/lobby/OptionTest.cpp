/*
 * Works the option window and the advertisement button by simulated presses, then reads the game's
 * globals and the recorded sounds. StartAs logs a player in and has to come before the window is
 * reached through Lobby(). Where a setting or a payment must last, Relogin comes before the final
 * checks, so that they see what a new login brings back.
 */
#include "core/FileManager.h"
#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "lobby/Lobby.h"
#include "lobby/option/OptionWindow.h"
#include "server/Balances.h"
#include "support/Journey.h"
#include "toolkit/Graphics.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Options : public Journey {
protected:
    static constexpr Point kHelpTab{866, 307};
    static constexpr Point kPreviousPage{573, 470};
    static constexpr Point kNextPage{725, 470};

    static COptionWindow& Settings() { return *Lobby()->optionWindow; }
    static std::vector<std::string> Names() {
        return {g_UnitInfo->Unit(1).name.c_str(), g_UnitInfo->Skill(1).name.c_str(), g_Inventory->ItemData(1).name};
    }
};

TEST_F(Options, SoundSwitchesActAtOnceAndAreKept) {
    StartAs();
    Press(UI_MENU_OPTION);
    Press(UI_OPTION_MUSIC);
    EXPECT_EQ(audio.music, "");
    Press(UI_OPTION_MUSIC);
    EXPECT_EQ(audio.music, "bgm_lobby");
    Press(UI_OPTION_EFFECTS);
    // Counted after effects went off, so that presses from here on must leave the number as it is.
    const int clicks = audio.Played("click");
    Press(UI_OPTION_MUSIC);

    Relogin();
    Press(UI_MENU_OPTION);
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(audio.Played("click"), clicks);
}

TEST_F(Options, TheLanguageChangesOnClosingAndFollowsTheAccount) {
    StartAs();
    const std::vector<std::string> english = Names();
    // Requests made while the window was open are thrown away first, so the result holds only what
    // closing it sent.
    const auto switchLanguage = [&](int times) {
        Press(UI_MENU_OPTION);
        for (int i = 0; i < times; ++i) Press(UI_OPTION_LANGUAGE);
        TakeRequests();
        Press(UI_OPTION_CLOSE);
        return TakeRequests();
    };
    // Two presses lead back to the language it started with, so closing has nothing to send; a
    // single press does.
    EXPECT_THAT(switchLanguage(2), IsEmpty());
    EXPECT_THAT(switchLanguage(1), ElementsAre(testing::HasSubstr("lang=1")));
    const std::vector<std::string> korean = Names();
    EXPECT_THAT(korean, testing::Pointwise(testing::Ne(), english));

    Relogin();
    EXPECT_EQ(g_English, 0);
    EXPECT_EQ(Names(), korean);
}

// A page that is not packaged fails the step that turns to it.
TEST_F(Options, EveryHelpPageOpensInBothLanguages) {
    StartAs();
    for (int language = 0; language < 2; ++language) {
        Press(UI_MENU_OPTION);
        Press(UI_OPTION_LANGUAGE);
        Tap(kHelpTab);
        for (int topic = 0; topic < kHelpTopics; ++topic) {
            const int before = Settings().helpTopic;
            // The drag grows with the topic to bring lower rows into reach: topic 3 moves 13 * 3 +
            // 20 = 59 pixels.
            Drag({390, 480}, {390, 480 - 13 * topic - 20});
            EXPECT_EQ(Settings().helpTopic, before) << "scrolling the list chooses nothing";
            if (topic == 0) Tap(kHelpTab);
            Press(UI_HELP_TOPIC + topic);
            // On the first page this must do nothing, which the first pass of the loop checks. The
            // loop's last tap likewise tries to pass the end: with 3 pages, the third tap leaves
            // helpPage at 2.
            Tap(kPreviousPage);
            for (int page = 0; page < maxHelpPage[topic]; ++page) {
                EXPECT_EQ(Settings().helpPage, page);
                EXPECT_TRUE(g_Image[IMG_HELP]);
                Tap(kNextPage);
            }
            EXPECT_EQ(Settings().helpTopic, topic);
            EXPECT_EQ(Settings().helpPage, maxHelpPage[topic] - 1);
        }
        Press(UI_OPTION_CLOSE);
    }
    Relogin();
    EXPECT_EQ(g_English, 1) << "the second visit switched the language back";
}

TEST_F(Options, ATopicBelowTheListTakesNoTouch) {
    StartAs();
    Press(UI_MENU_OPTION);
    Tap(kHelpTab);
    Tap({390, 535});
    EXPECT_EQ(Settings().helpTopic, 0);
}

using Advertisement = Journey;

TEST_F(Advertisement, PaysThreeDiamondsEveryQuarterOfAnHour) {
    StartAs();
    host.skipsAdvertisements = true;
    Press(UI_AD);
    EXPECT_EQ(g_Diamond, 0);
    host.skipsAdvertisements = false;
    Press(UI_AD);
    while (!Popups().empty()) Confirm();

    Relogin();
    EXPECT_EQ(g_Diamond, 3);
    EXPECT_EQ(FindButton(UI_AD), nullptr);
    // One second more than the quarter hour: 15 * 60 = 900.
    Skip(901);
    Wait(2);
    EXPECT_NE(FindButton(UI_AD), nullptr);
}

}  // namespace
