// The user's progress in the main and event stories, and the state that the story flow passes from screen to screen.
#pragma once

#include "api/records/shared.h"
#include "config/scene_name.h"

namespace Orvane::WebAPI {
struct SoccerMangaResponse;
}

namespace Orvane::Domain {

class StoryUser {
public:
    static constexpr int None = -1;

    explicit StoryUser(std::vector<WebAPI::StoryResponse> stories);

    // A story has a record from the moment it becomes available.
    WebAPI::Nullable<WebAPI::StoryResponse> GetStoryResponse(int storyId) const;
    bool IsAppearStory(int storyId) const { return static_cast<bool>(GetStoryResponse(storyId)); }
    bool IsClearStory(int storyId) const;
    // The three "UnLock" queries are about stories that are still shown as new.
    bool IsUnLockStory(int storyId) const;
    std::vector<int> GetUnLockStoryIdList() const;
    // The last in the list, or None.
    int GetUnLockEventStoryId() const;
    // The highest cleared main story, or 0.
    int GetNewestStoryId() const;

    void UpdateStoryUser(const WebAPI::StoryResponse& story);
    void UpdateStoryUserAll(std::vector<WebAPI::StoryResponse> stories) { _stories = std::move(stories); }
    // Merges the stories of a story or match reply: the first is the one just played, any further one is new.
    void ApplyUpdatedStories(const std::vector<WebAPI::StoryResponse>& stories);

    // The story being played or about to be, and the columns of its row. They throw when it has none.
    int NowStoryId() const { return _nowStoryId; }
    void UpdateNowStoryId(int storyId) { _nowStoryId = storyId; }
    // The cost before the first clear, even for a cleared story.
    int GetNowStoryConsumeCP() const;
    int GetNowStoryTargetTeamId() const;
    int GetNowStoryTargetTeamType() const;
    int GetNowStoryStartScenarioId() const;
    int GetNowStoryEndScenarioId() const;
    std::string GetNowStoryFirstReward() const;
    std::string GetNowStoryAfterReward() const;

    int SelectTeamId() const { return _selectTeamId; }
    void UpdateSelectTeamId(int teamId) { _selectTeamId = teamId; }
    // 0 for a new match, the stored id for a resumed one, -1 once the player has declined to resume.
    int NowSoccerResultId() const { return _nowSoccerResultId; }
    void UpdateNowSoccerResultId(int resultId) { _nowSoccerResultId = resultId; }
    // Where the match screens and the story player go back to.
    std::string ReturnSceneName() const { return _returnSceneName; }
    void SetReturnSceneName(std::string sceneName) { _returnSceneName = std::move(sceneName); }
    void ResetReturnSceneName() { _returnSceneName = SceneName::Clubroom; }

    // Notices: a reply sets them, and the screen that shows one resets it.
    int DisplayStoryId() const { return _displayStoryId; }
    void SetDisplayStoryId(int storyId) { _displayStoryId = storyId; }
    bool NewStoryFlag() const { return _newStoryFlag; }
    void SetNewStoryFlag(bool isPending) { _newStoryFlag = isPending; }
    bool GetRewardFlag() const { return _getRewardFlag; }
    void SetGetRewardFlag(bool isPending) { _getRewardFlag = isPending; }
    std::string AddRewardItemName() const { return _addRewardItemName; }
    void SetAddRewardItemName(std::string itemName) { _addRewardItemName = std::move(itemName); }
    std::string AddCharacterName() const { return _addCharacterName; }
    void SetAddCharacterName(std::string characterName) { _addCharacterName = std::move(characterName); }
    int AddCharacterId() const { return _addCharacterId; }
    void SetAddCharacterId(int charaId) { _addCharacterId = charaId; }
    // For the club room to tell of after a story: a member who joined, and the last other reward. An entry that
    // names no object is left out.
    void NoteRewards(const std::string& rewardString);

    // The debug menu's choice of the next match's manga.
    void SetDebugManga(const WebAPI::SoccerMangaResponse& manga, int mainCommentId, int otherCommentId,
                       int isCommonText, int isResetText, int isUnlockText);
    // Puts a pending choice in the place of `soccerManga`, once, and presets its texts.
    void DebugManga(WebAPI::Nullable<WebAPI::SoccerMangaResponse>& soccerManga);
    void InitDebugManga() { _debug = {}; }
    bool IsResetText() const { return _debug.resetText == 1; }
    bool IsUnlockText() const { return _debug.unlockText == 1; }

private:
    struct DebugChoice {
        Shared<const WebAPI::SoccerMangaResponse> pendingManga;
        int mainCommentId = 0, otherCommentId = 0, commonText = 0, resetText = 0, unlockText = 0;
    };

    std::vector<WebAPI::StoryResponse> _stories;
    int _nowStoryId;
    int _selectTeamId = 1;
    int _nowSoccerResultId = 0;
    std::string _returnSceneName = SceneName::Clubroom;
    int _displayStoryId = None;
    bool _newStoryFlag = false, _getRewardFlag = false;
    std::string _addRewardItemName, _addCharacterName;
    int _addCharacterId = None;
    DebugChoice _debug;
};

// The records of the main-story chapters that open with key items.
class StoryChapterKey {
public:
    using Record = WebAPI::StoryChapterKeyResponse;

    explicit StoryChapterKey(std::vector<Record> storyKeys) : _storyKeys(std::move(storyKeys)) {}

    WebAPI::Nullable<Record> GetStoryChapterKey(int partId, int chapterId) const;
    // Despite its name, true once the chapter has been opened with its keys.
    bool IsLockStory(int partId, int chapterId) const;

    void UpdateStoryChapterKey(const Record& storyKey);
    // Replaces them all.
    void UpdateStoryChapterKeys(std::vector<Record> storyKeys) { _storyKeys = std::move(storyKeys); }

private:
    std::vector<Record> _storyKeys;
};

}  // namespace Orvane::Domain
