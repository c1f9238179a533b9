// The list in which the coach chooses who is on the practice ground: one row per owned member with his icon, name,
// bond and a check mark, and a line that says how many more fit. At least one member stays and at most 14 come out.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/view_component.h"

namespace Orvane::View {
class PopUpWindow;
}

namespace Orvane::View::Practice {

class PracticeChangeMemberListView;
class PracticeScreen;
class PracticeStatusOrvaneView;

class PracticeChangeMemberListLayoutView : public ViewComponent {
public:
    void Build(Node& root);
    void Init();
    void SetCharaData(int charaId, bool isActive);
    void Display();
    void OnCharaSelect();

    int CharaId() const { return _charaId; }
    bool IsActive() const { return _isActive; }
    void SetList(PracticeChangeMemberListView& list) { _charaListView = &list; }

private:
    void OnUpdate() override;
    void Paint();

    Ref<Image> _charaImage;
    Ref<Text> _charaNameText;
    Ref<PracticeStatusOrvaneView> _orvaneView;
    Ref<PracticeChangeMemberListView> _charaListView;
    Ref<Text> _checkMark;
    int _charaId = 0;
    bool _isActive = true;
    Color _activeColor{1, 1, 1, 1}, _disbleColor{1, 1, 1, 0.3f}, _hideColor{1, 1, 1, 0};
    int _onClickBlockWait = 0;
};

class PracticeChangeMemberListView : public ViewComponent {
public:
    static constexpr int ScaleFrames = 5;

    void Build(Node& root);

    void SetCharaList(PracticeScreen& scene);
    void Display();
    // Whether the member is shown afterwards.
    bool OnCharaSelect(int charaId, bool isActive);
    void OnBackButton();
    bool IsShowCharaList() const;
    int ActiveNum() const { return _activeNum; }
    std::string NumInfoText() const;

private:
    Routine BuildRows();
    Routine ScaleWindow(bool isIn);
    void ShowRefusal();

    Ref<OpacityGroup> _group;
    Ref<Node> _windowRect;
    Ref<Node> _overlay;
    std::vector<Ref<PracticeChangeMemberListLayoutView>> _layoutViewList;
    Ref<Button> _backButton;
    Ref<Text> _numInfoText;
    PracticeScreen* _scene = nullptr;
    int _activeNum = 0;
    bool _isSetEnd = false;
    Vec3 _windowScaleSpeed{0.2f}, _maxScale{1}, _minScale{0}, _targetScale{1};
    bool _isUpdate = false;
    int _updateTime = 0;
    float _groupAlpha = 0;
    Ref<PopUpWindow> _areatPopUpWindow;
    bool _isLoad = false;
    RoutineHandle _scaling;
};

}  // namespace Orvane::View::Practice
