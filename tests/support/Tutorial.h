#pragma once

#include "support/Journey.h"

// A new player's steps from the title through the onboarding and the tutorial's first page, as a player who follows
// the hand takes them.
class Tutorial : public Journey {
protected:
    static constexpr Point kSky{569, 150};
    static constexpr Point kSecondFaction{569, 300};
    static constexpr Point kThirdHero{749, 330};

    // From the title into the lobby, past the notice.
    void EnterFromTitle(Where where = Where());
    // Launches, signs in with the platform and stands at the nickname.
    void SignInWithPlatform(Where where = Where());
    void ChooseNickname(std::string_view nickname, Where where = Where());
    void ChooseFactionAndHero(Where where = Where());

    // Taps the talks away until the hand points, or the script has no more to say.
    void Listen(Where where = Where());
    // Taps where the hand points, which must be on the button named.
    void FollowHandTo(int id, Where where = Where());

    // Builds the farm, summons the second hero and readies the first battle.
    void BuildAndSummon(Where where = Where());
    // Waits for the victory and returns to the campaign window.
    void FinishBattle(Where where = Where());
    void PlayFirstPage(Where where = Where());
    // Buys a log camp and places it on free ground beside the farm, once the tutorial has let go of the base.
    void BuildLogCamp(Where where = Where());
};
