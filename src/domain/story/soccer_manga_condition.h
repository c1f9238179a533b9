// The unlock conditions of manga texts, match cut-in texts and room lines.
#pragma once

namespace Orvane::Domain::SoccerMangaCondition {

enum ConditionId : int { VoiceReleased = 1, StoryCleared, ScenarioUnlocked };

bool CheckVoice(int voiceId);
bool CheckStory(int storyId);
bool CheckScenario(int scenarioId);
bool CheckOrvaneChara(int charaId, int targetCharaId, int conditionOrvane);
// The test that a table's two condition columns name. Any other id counts as unlocked.
bool Check(int conditionId, int conditionValue);

}  // namespace Orvane::Domain::SoccerMangaCondition
