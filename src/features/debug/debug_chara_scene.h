// The testers' character viewer: any member in any of his costumes with any face, as the bust-up that stories use, or
// as his full-body album picture turned to fill the screen. The overlay opens it without itself.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Master {
struct MasterCharaRecord;
struct MasterCostumeRecord;
}  // namespace Orvane::Master

namespace Orvane::View::Adv {
class AdvCharaBustUpController;
}

namespace Orvane::Scene {

class DebugCharaScene;

class DebugCharaViewBase : public ViewComponent {
public:
    virtual void InitView(Ref<DebugCharaScene> root) { _root = std::move(root); }

protected:
    Ref<DebugCharaScene> _root;
};

// The choice of member, costume and face.
class DebugCharaSettingView : public DebugCharaViewBase {
public:
    static constexpr int PageMax = 6;
    static constexpr int ButtonIntervalWidth = 70, ButtonIntervalHeight = 55;
    static constexpr int FaceIdLineNumMax = 6, FaceIdColumnNumMax = 3;
    // The face that the button in that row and column of that page offers.
    static int FaceIdOf(int page, int row, int column);

    void Build(Node& root);
    void InitView(Ref<DebugCharaScene> root) override;

    void InitChara();
    void InitCostume() { SetCostumeIdDropDown(); }
    void SetCostumeIdDropDown();
    void InitFaceIdPageList();
    void SetFaceIdDictionary();
    void UpdateFaceIdPageList() { SetFaceIdDictionary(); }
    void ResetFaceInputFIeld();

    void OnClickCharaSelectButton();
    void OnClickCostumeSelectButton();
    void OnClickCostumeIdSelectButton();
    void OnClickFaceIdSetButton();
    void OnClickFaceIdSelectButton(Node& button);
    void OnClickLeftArrowButton();
    void OnClickRightArrowButton();

    int FacePage() const { return _faceIdPage; }

private:
    static constexpr int MaxFaceId = 206;

    Ref<DropDown> _selectCharaIdDropdown, _selectCostumeIdDropdown;
    Ref<InputField> _costumeIdInputField, _charaFaceIdInputField;
    Ref<Node> _buttonArrowLeftObj, _buttonArrowRightObj;
    Ref<Node> _buttonFaceIdBaseObj;
    std::map<int, Shared<const Master::MasterCharaRecord>> _masterCharas;
    int _faceIdPage = 0;
    // Keyed "row_column".
    std::map<std::string, Ref<Node>> _faceIdButtonDic;
};

// The pictures of what is chosen.
class DebugCharaView : public ViewComponent {
public:
    // The full-body picture lies outside the view, which is hidden while it shows.
    void Build(Node& root, Ref<Image> fullBody);

    void Initialize(int charaId);
    void UpdateChara(int charaId);
    void UpdateCostume(int costumeId);
    void UpdateFace(int faceId);
    // Loads and shows the bust-up of the chosen costume and face, and asks for the album picture. Each change starts
    // one; they are not stopped, so the last to finish shows its bust-up.
    Routine LoadAsset();

    int CharaId() const { return _charaId; }
    int CostumeId() const { return _costumeId; }
    int FaceId() const { return _faceId; }
    Ref<Image> FullBodyImage() const { return _charaImageZenshin; }
    // The combinations whose pictures have been loaded.
    size_t EntryCount() const { return _entryDic.size(); }

private:
    void ChooseFirstCostume(int charaId);

    Ref<Image> _charaImageZenshin;
    Ref<View::Adv::AdvCharaBustUpController> _advCharaBustUpController;
    int _charaId = 0, _costumeId = 0, _faceId = 0;
    std::vector<Shared<const Master::MasterCostumeRecord>> _masterCostumeRecords;
    std::map<std::string, int> _entryDic;
};

class DebugCharaScene : public Core::SceneBase {
public:
    void Build(Node& root);

    int GetCharaId() const { return _charaId; }
    void SetSelectChara(int charaId);
    void SetSelectCostume(int costumeId);
    void SetSelectFace(int faceId);
    void SetCharaScale();

    void OnClickZenshinButton();
    void OnClickBustUpButton();
    void OnClickBackButton();

    Routine LoadAsset();

    Ref<DebugCharaView> View() const { return _debugCharaView; }
    Ref<DebugCharaSettingView> Settings() const { return _debugCharaSettingView; }

protected:
    Routine Start() override;

private:
    Ref<Node> _imageZenshinObj, _imageButtonZenshinObj, _imageButtonBustUpObj;
    Ref<DebugCharaSettingView> _debugCharaSettingView;
    Ref<DebugCharaView> _debugCharaView;
    int _charaId = 1, _costumeId = -1, _faceId = 0;
};

}  // namespace Orvane::Scene
