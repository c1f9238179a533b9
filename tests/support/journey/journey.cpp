#include "tests/support/journey/journey.h"

#include "server/shared/challenges.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {

Journey::~Journey() { EXPECT_THAT(LoggedFaults(), testing::IsEmpty()); }

void Journey::Look(const std::string& name) {
    ComeToRest(*this);
    EXPECT_THAT(Blemishes(), testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("ORVANE_SHOTS")) Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

void PastTheTutorial(Server::Context& context) {
    context.account.tutorialProgress = TutorialProgress::End;
    context.account.loginBonusNextTime = Server::NextDayChange(context.now);
}

}  // namespace Orvane::Testing
