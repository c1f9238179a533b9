// Pages of the testers' overlay that set up the club on the server: members and their costumes, presents, a rival for
// a practice match, and the gachas' counts and boxes.
#pragma once

#include "api/records/debug_club.h"
#include "features/debug/debug_menu_scene.h"

namespace Orvane::Domain {
class Gacha;
}
namespace Orvane::Master {
struct MasterCharaRecord;
}

namespace Orvane::Scene {

// Members, their pair bonds, and costumes with their copies, experience and bond.
class DebugMenuCharaView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;

    void OnClickAddCharaButton();
    void OnClickAddOrvaneButton();
    void OnClickAddCostumeButton();
    void OnClickAddCostumeExpButton();
    void OnClickAddCostumeOrvaneButton();
    void OnValueChangedCostumeCharaId();
    void OnValueChangedCostumeExpCharaId();
    void OnValueChangedCostumeOrvaneCharaId();

private:
    void InitChara();
    void InitOrvane();
    void InitCostume();
    void InitCostumeExp();
    void InitCostumeOrvane();
    void SetCostumeIdDropDown();
    void SetCostumeExpIdDropDown();
    void SetCostumeOrvaneCostumeIdDropDown();
    void FillCharas(DropDown& dropdown) const;
    // The master costumes of the member chosen in `chara`, or those of them that the user owns.
    static void FillCostumes(const DropDown& chara, DropDown& costumes, bool isOwnedOnly);

    Routine AddChara(int charaId);
    Routine AddOrvane(int charaId, int targetCharaId, int addOrvane, int before);
    Routine AddCostume(int charaId, int costumeId, int addNum, int before);
    Routine AddCostumeExp(int charaId, int costumeId, int addExp, int beforeExp, int beforeLv);
    Routine AddCostumeOrvane(int charaId, int costumeId, int addOrvane, int before);

    Ref<DropDown> _addCharaIdDropdown;
    Ref<DropDown> _addOrvaneCharaIdDropdown, _addOrvaneTargetCharaIdDropdown;
    Ref<InputField> _addOrvaneAddOrvaneInputField;
    Ref<DropDown> _addCostumeCharaIdDropdown, _addCostumeIdDropdown;
    Ref<InputField> _addCostumeNumInputField;
    Ref<DropDown> _addCostumeExpCharaIdDropdown, _addCostumeExpIdDropdown;
    Ref<InputField> _addCostumeExpInputField;
    Ref<DropDown> _addCostumeOrvaneCharaIdDropdown, _addCostumeOrvaneCostumeIdDropdown;
    Ref<InputField> _addCostumeOrvaneInputField;
    std::map<int, Shared<const Master::MasterCharaRecord>> _masterCharas;
};

// Presents of every kind, into the present box.
class DebugMenuPostView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;

    void OnClickSendSStarButton();
    void OnClickSendMPButton();
    void OnClickSendExchangePointButton();
    void OnClickSendCostumeButton();
    void OnClickSendItemButton();
    void OnClickSendRoomItemButton();
    void OnClickSendSkillButton();

    void InitSendCostumeChara();
    void InitSendCostume();
    void InitSendItem();
    void InitSendSkill();

private:
    // The amount of a present, or none after reporting an empty field.
    std::optional<int> ReadAmount(const InputField& field);
    void AddPost(int objectType, int objectId, int objectNum, const std::string& successText);
    Routine SendPost(WebAPI::DebugAddPostAPIRequest request, std::string successText);

    Ref<Toggle> _isPaySStarBuyToggle;
    Ref<InputField> _sendPostNumInputField;
    Ref<InputField> _sendSStarSendNumInputField, _sendMPSendNumInputField, _sendExchangePointSendNumInputField;
    Ref<DropDown> _sendCharaIdDropdown, _sendCostumeIdDropdown;
    Ref<InputField> _sendCostumeSendNumInputField;
    Ref<DropDown> _sendItemIdDropdown;
    Ref<InputField> _sendItemSendNumInputField;
    Ref<DropDown> _sendRoomItemIdDropdown;
    Ref<DropDown> _sendSkillIdDropdown;
    Ref<InputField> _sendSkillSendNumInputField;
};

// A rival of the coach's choice, and straight to the confirm screen of the match against him.
class DebugMenuPracticeSoccerGameView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void OnClickStartGame();

private:
    Routine StartGame(int enemyTeamId);

    Ref<DropDown> _enemyTeamId;
    std::map<std::string, int> _enemyTeamDictionary;
};

// The gachas' daily counts and boxes.
class DebugMenuGachaView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;

    void InitGacha(bool requestAPI);
    void OnSelectGacha();
    void OnClickLoadGacha();
    void OnClickReset();
    void OnClickResetDaily();
    void OnClickResetBoxGacha();
    void OnClickToResetBoxGacha();
    // The whole text of the option of that gacha, or an empty text.
    std::string GetText_fromDropdown(int gachaId) const;

private:
    Routine LoadGacha();
    template <class API>
    Routine SendReset(int gachaId, std::array<const char*, 3> texts);

    Ref<DropDown> _gachaDropdown;
    Ref<Node> _totalLimitGachaButtons, _dailyGachaButtons, _boxGachaButtons;
    std::map<int, Shared<Domain::Gacha>> _gachaDictionary;
    int _selectGachaId = -1;
};

}  // namespace Orvane::Scene
