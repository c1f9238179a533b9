// Pages of the testers' overlay for what the player reaches by playing: the story, its stills, the bond maps, events,
// the login bonus, room items, skills and the next match's manga.
#pragma once

#include "api/records/match.h"
#include "features/debug/debug_menu_scene.h"

namespace Orvane::Domain {
class CGList;
}

namespace Orvane::Scene {

// A decimal integer that fits an int, or none.
std::optional<int> ReadInt(const InputField& field);

// Marks the main story cleared up to an episode.
class DebugMenuStoryView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void OnClickClearStoryButton();

private:
    Routine ClearStory(int partId, int chapterId, int episodeId);

    Ref<InputField> _clearStoryPartIdInputField, _clearStoryChapterIdInputField, _clearStoryEpisodeInputField;
};

// Plays any scenario, and comes back to the screen it was started from.
class DebugMenuAdvView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void OnClickPlayAdvButton();

private:
    Routine PlayAdv(int scenarioId);

    Ref<InputField> _playAdvIdInputField;
};

// Opens a square of a pair's or a costume's bond map, whatever it costs or asks for.
class DebugMenuOrvaneMapView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void OnValueChangedOrvaneMapCostumeOpenCharaId();
    void OnClickOrvaneMapCharaOpenButton();
    void OnClickOrvaneMapCostumeOpenButton();

    std::optional<int> GetOrvaneMapCharaOpenCharaId() const;
    std::optional<int> GetOrvaneMapCharaOpenTargetCharaId() const;
    std::optional<int> GetOrvaneMapCostumeOpenCharaId() const;
    std::optional<int> GetOrvaneMapCostumeOpenCostumeId() const;

private:
    void InitOrvaneMapCharaOpen();
    void InitOrvaneMapCostumeOpen();
    void SetCostumeIdDropDown();
    Routine OpenPairSquare(int charaId, int targetCharaId, int depthIndex, int heightIndex);
    Routine OpenCostumeSquare(int charaId, int costumeId, int depthIndex, int heightIndex);

    Ref<DropDown> _orvaneMapCharaOpenCharaIdDropdown, _orvaneMapCharaOpenTargetCharaIdDropdown;
    Ref<InputField> _orvaneMapCharaOpenDepthIndexInputField, _orvaneMapCharaOpenHeightIndexInputField;
    Ref<DropDown> _orvaneMapCostumeOpenCharaIdDropdown, _orvaneMapCostumeOpenCostumeIdDropdown;
    Ref<InputField> _orvaneMapCostumeOpenDepthIndexInputField, _orvaneMapCostumeOpenHeightIndexInputField;
};

// Releases a story still, or takes it back. Its results all show in the error colour.
class DebugMenuCGView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void OnUpdateChara();
    void OnClickReleaseCGButton();
    void OnClickDeleteCGButton();

private:
    void InitCharaList();
    void InitCostumeList(int charaId);
    // The still of the chosen costume and variant.
    std::optional<int> ChosenCGId() const;
    void SendChosenCG(Routine (DebugMenuCGView::*send)(int));
    template <class API>
    Routine SendCG(int cgId, void (Domain::CGList::*change)(int), std::array<std::string, 3> says);
    Routine ReleaseCG(int cgId);
    Routine DeleteCG(int cgId);

    Ref<DropDown> _releaseCharaDropdown, _releaseCostumeDropdown;
    Ref<InputField> _releaseCGDiffInputField;
};

// The manga that the next match result shows, with its texts.
class DebugMenuMangaView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void OnApplyButton();

    // The members the manga's own side shows.
    struct Cast {
        int hero, partner, mob1, mob2;
    };
    // The players of a performance's "affiliation,relation,count" entries, each with its member; none when an entry
    // is malformed.
    static std::optional<std::vector<WebAPI::SoccerMangaPlayerResponse>> CastPlayers(std::string_view charaData,
                                                                                     int mangaType, const Cast& cast);

private:
    Ref<DropDown> _mangaType;
    Ref<Toggle> _isFailed;
    Ref<InputField> _kind, _variation, _groundType, _placeType, _wazaId, _heroId, _partnerId, _mobCharaId1,
        _mobCharaId2, _mainCommentId, _otherCommentId;
    Ref<Toggle> _isCommonText, _isResetText, _isUnlockText;
    std::map<std::string, int> _mangaTypeDictionary;
};

// The points of an event.
class DebugMenuEventView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void OnClickAddEMPButton();

private:
    Routine AddEMP(int eventId, int addNum, int before);

    Ref<InputField> _addEventIdInputField, _addEMPInputField;
};

// Starts a login bonus again, or gives its last day once more, at the next club room.
class DebugMenuLoginBonusView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void InitLoginBonus(bool requestAPI);
    void OnClickLoadLoginBonus() {
        if (_root) InitLoginBonus(true);
    }
    void OnClickDeleteLoginBonus();
    void OnClickReceiveAgainLoginBonus();

private:
    Routine LoadLoginBonuses();
    // The id text of the shown option, or none when the placeholder is shown.
    std::optional<std::string> ChosenIdText();
    void SendChosen(Routine (DebugMenuLoginBonusView::*send)(int, std::string));
    template <class API>
    Routine Send(int loginBonusId, std::string idText, std::string done);
    Routine DeleteLoginBonus(int loginBonusId, std::string idText);
    Routine ReceiveAgain(int loginBonusId, std::string idText);

    Ref<DropDown> _loginBonusDropdown;
};

// Room items, one kind or all of them to the most that can be held.
class DebugMenuRoomView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void OnClickRoomItemAddButton();
    void OnClickRoomItemAddFullButton();

private:
    Routine AddRoomItem(int roomItemId, int addNum);
    Routine FillRoomItems();

    Ref<DropDown> _roomItemIdDropdown;
    Ref<InputField> _addNumInputField;
};

// Copies of a member's field and bench skills.
class DebugMenuSkillView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    // 1 rebuilds the field group's skill list, 2 the bench group's.
    void OnValueChangedSkillCharaId(int num);
    void OnClickAddFieldSkillButton();
    void OnClickAddBenchSkillButton();

private:
    struct Group {
        Ref<DropDown> chara, skill;
        Ref<InputField> num;
        int type;
    };
    void BuildSkillList(const Group& group);
    void AddSkill(const Group& group);
    Routine SendSkill(int charaId, int skillId, int addNum, int before);

    Ref<DropDown> _addFieldSkillCharaIdDropdown, _addFieldSkillIdDropdown;
    Ref<InputField> _addFieldSkillNumInputField;
    Ref<DropDown> _addBenchSkillCharaIdDropdown, _addBenchSkillIdDropdown;
    Ref<InputField> _addBenchSkillNumInputField;
};

}  // namespace Orvane::Scene
