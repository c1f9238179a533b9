/*
 * Answers whether a condition holds by asking the user's models in the store, so a result reflects
 * their state at the moment of the call.
 */
#include "domain/story/soccer_manga_condition.h"

#include "domain/chara/chara_orvane.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"

namespace Orvane::Domain::SoccerMangaCondition {

bool CheckVoice(int voiceId) { return Store().VoiceList()->IsReleaseVoice(voiceId); }
bool CheckStory(int storyId) { return Store().StoryUser()->IsClearStory(storyId); }
bool CheckScenario(int scenarioId) { return Store().ScenarioList()->IsUnlockScenario(scenarioId); }

// Needs a pair of members as well as a threshold, so `Check`, with its single value, has no case
// for it. Reaching the threshold exactly is enough.
bool CheckOrvaneChara(int charaId, int targetCharaId, int conditionOrvane) {
    return Store().CharaOrvaneList()->GetOrvane(charaId, targetCharaId) >= conditionOrvane;
}

bool Check(int conditionId, int conditionValue) {
    switch (conditionId) {
        case VoiceReleased: return CheckVoice(conditionValue);
        case StoryCleared: return CheckStory(conditionValue);
        case ScenarioUnlocked: return CheckScenario(conditionValue);
        default: return true;
    }
}

}  // namespace Orvane::Domain::SoccerMangaCondition
