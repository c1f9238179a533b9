/*
 * Holds the user's story records and chapter keys, and tracks which story is current. Server
 * updates replace records by id and move the current story, whose costs, teams, scenarios and
 * rewards are then read from the master tables. The size of the story id decides between the main
 * and the event table. It also gathers rewards to show later and holds a debug manga until it is
 * consumed.
 */
#include "domain/story/story_user.h"

#include "api/records/match.h"
#include "config/define.h"
#include "domain/common/sources.h"
#include "domain/reward/reward_object.h"
#include "foundation/preference_store.h"
#include "master/tables/event_tables.h"

namespace Orvane::Domain {
namespace {

using WebAPI::StoryResponse;

bool IsEventStory(int storyId) { return storyId >= Define::EVENT_STORY_ID; }
bool IsNew(const StoryResponse& story) { return story.unlockFlag == 0; }

// The two tables have different row types, so `column` must be a generic callable that returns the
// same type for both. Returning by value also means that a text column is copied out of the row.
template <class Column>
auto ReadStoryRow(int storyId, Column column) {
    return IsEventStory(storyId) ? column(*Tables().MasterEventStory()->Find(storyId))
                                 : column(*Tables().MasterStory()->Find(storyId));
}

// Taking `keys` by deduced reference lets one search serve both the const lookup and the update
// that writes through the iterator.
template <class Records>
auto FindChapterKey(Records& keys, int partId, int chapterId) {
    return std::ranges::find_if(keys,
                                [=](const auto& key) { return key.partId == partId && key.chapterId == chapterId; });
}

}  // namespace

// The first id is read from the member because the parameter has already been moved from. This
// relies on `_stories` being initialised before `_nowStoryId`. With no stories the current id is
// 0.
StoryUser::StoryUser(std::vector<StoryResponse> stories)
    : _stories(std::move(stories)), _nowStoryId(_stories.empty() ? 0 : _stories.front().storyId) {}

WebAPI::Nullable<StoryResponse> StoryUser::GetStoryResponse(int storyId) const {
    const auto found = std::ranges::find(_stories, storyId, &StoryResponse::storyId);
    if (found == _stories.end()) return nullptr;
    return *found;
}

bool StoryUser::IsClearStory(int storyId) const { return GetStoryResponse(storyId).OrEmpty().clearFlag == 1; }

// True only for a story that has a record whose unlockFlag is still 0; a story without a record
// gives false.
bool StoryUser::IsUnLockStory(int storyId) const {
    const auto story = GetStoryResponse(storyId);
    return story && IsNew(*story);
}

std::vector<int> StoryUser::GetUnLockStoryIdList() const {
    std::vector<int> ids;
    for (const StoryResponse& story : _stories)
        if (IsNew(story)) ids.push_back(story.storyId);
    return ids;
}

// With several new event stories, the last in stored order wins, not the highest id.
int StoryUser::GetUnLockEventStoryId() const {
    int last = None;
    for (const int storyId : GetUnLockStoryIdList())
        if (IsEventStory(storyId)) last = storyId;
    return last;
}

// Newest means the highest cleared id in the main story, whatever the order of clearing. Cleared
// ids 3, 7 and 5 give 7, and nothing cleared gives 0.
int StoryUser::GetNewestStoryId() const {
    int newest = 0;
    for (const StoryResponse& story : _stories)
        if (story.clearFlag != 0 && !IsEventStory(story.storyId)) newest = std::max(newest, story.storyId);
    return newest;
}

// Overwrites the whole record in place or appends it, so an update never adds a second record for
// an id. Fields left unset in `story` replace the old values too.
void StoryUser::UpdateStoryUser(const StoryResponse& story) {
    const auto known = std::ranges::find(_stories, story.storyId, &StoryResponse::storyId);
    (known != _stories.end() ? *known : _stories.emplace_back()) = story;
}

// The first story becomes the current one, while the last one past the opening story becomes the
// one to display. If ids 12 and 13 both lie past the opening, 12 is current, 13 is displayed and
// the new-story flag is raised. An empty list changes nothing, and a single story leaves the flag
// as it was.
void StoryUser::ApplyUpdatedStories(const std::vector<StoryResponse>& stories) {
    for (const StoryResponse& story : stories) {
        UpdateStoryUser(story);
        if (story.storyId > Define::OPENING_STORY_ID) _displayStoryId = story.storyId;
    }
    if (!stories.empty()) _nowStoryId = stories.front().storyId;
    if (stories.size() > 1) _newStoryFlag = true;
}

int StoryUser::GetNowStoryConsumeCP() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.ConsumeCp; });
}

int StoryUser::GetNowStoryTargetTeamId() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.TargetTeamId; });
}

int StoryUser::GetNowStoryTargetTeamType() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.TargetTeamType; });
}

int StoryUser::GetNowStoryStartScenarioId() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.StartScenarioId; });
}
int StoryUser::GetNowStoryEndScenarioId() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.EndScenarioId; });
}

std::string StoryUser::GetNowStoryFirstReward() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.FirstReward; });
}

std::string StoryUser::GetNowStoryAfterReward() const {
    return ReadStoryRow(_nowStoryId, [](const auto& row) { return row.AfterReward; });
}

void StoryUser::SetDebugManga(const WebAPI::SoccerMangaResponse& manga, int mainCommentId, int otherCommentId,
                              int isCommonText, int isResetText, int isUnlockText) {
    _debug = {MakeShared<WebAPI::SoccerMangaResponse>(manga),
              mainCommentId,
              otherCommentId,
              isCommonText,
              isResetText,
              isUnlockText};
}

// Works once per `SetDebugManga`: the exchange empties the pending manga, so later calls leave
// `soccerManga` alone. Comment ids of 0 or less keep the stored preference. Any of the three text
// flags triggers the last write, but the value written is always `commonText`.
void StoryUser::DebugManga(WebAPI::Nullable<WebAPI::SoccerMangaResponse>& soccerManga) {
    if (!_debug.pendingManga) return;
    soccerManga = *std::exchange(_debug.pendingManga, nullptr);
    if (_debug.mainCommentId > 0)
        PreferenceStore::SetInt(PreferenceKey::SoccerMangaTextVariationMain, _debug.mainCommentId);
    if (_debug.otherCommentId > 0)
        PreferenceStore::SetInt(PreferenceKey::SoccerMangaTextVariationOther, _debug.otherCommentId);
    if (_debug.commonText > 0 || _debug.resetText > 0 || _debug.unlockText > 0)
        PreferenceStore::SetInt(PreferenceKey::SoccerMangaTextTargetCommon, _debug.commonText);
}

// Characters are noted by name and id and do not raise the reward flag here; the other kinds raise
// it, and entries of type `None` are skipped.
void StoryUser::NoteRewards(const std::string& rewardString) {
    for (const auto& reward : RewardObject::CreateFromRewardString(rewardString)) {
        if (reward.objectType == ObjectType::Chara) {
            SetAddCharacterName(reward.GetObjectName());
            SetAddCharacterId(reward.objectId);
        } else if (reward.objectType != ObjectType::None) {
            SetGetRewardFlag(true);
            SetAddRewardItemName(reward.GetObjectName());
        }
    }
}

WebAPI::Nullable<StoryChapterKey::Record> StoryChapterKey::GetStoryChapterKey(int partId, int chapterId) const {
    const auto found = FindChapterKey(_storyKeys, partId, chapterId);
    if (found == _storyKeys.end()) return nullptr;
    return *found;
}

bool StoryChapterKey::IsLockStory(int partId, int chapterId) const {
    return GetStoryChapterKey(partId, chapterId).OrEmpty().unlockFlag > 0;
}

// A key is identified by part and chapter together, so the same chapter number in another part
// gets its own record.
void StoryChapterKey::UpdateStoryChapterKey(const Record& storyKey) {
    const auto known = FindChapterKey(_storyKeys, storyKey.partId, storyKey.chapterId);
    (known != _storyKeys.end() ? *known : _storyKeys.emplace_back()) = storyKey;
}

}  // namespace Orvane::Domain
