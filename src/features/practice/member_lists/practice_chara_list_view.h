// The list from which the coach picks the second member of a shared gift: the members on the ground but the first,
// each with the bond the two already have.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/view_component.h"

namespace Orvane::View::Practice::LittlePresent {
class PracticeItemNumSelectPopupController;
}

namespace Orvane::View::Practice {

class PracticeCharaListView;
class PracticeScreen;
class PracticeStatusOrvaneView;

// One row, for one member. It keeps his id and reports taps to the list set with SetList, which a
// cloned row needs as well.
class PracticeCharaListLayoutView : public ViewComponent {
public:
    void Build(Node& root);
    // Keeps the row hidden until a Display lists it.
    void Init();
    void SetCharaData(int charaId);
    void Display(int targetId, bool isShown);
    void OnCharaSelect();
    int CharaId() const { return _charaId; }
    void SetList(PracticeCharaListView& list) { _charaListView = &list; }

private:
    // The row's own member; _charaIconImage shows the target he would share the gift with, so it
    // changes with each Display.
    Ref<Image> _charaImage;
    Ref<Text> _charaNameText;
    Ref<PracticeStatusOrvaneView> _orvaneView;
    Ref<PracticeCharaListView> _charaListView;
    Ref<Image> _charaIconImage;
    int _charaId = 0;
};

class PracticeCharaListView : public ViewComponent {
public:
    void Build(Node& root);
    void Setup(PracticeScreen& scene, Ref<LittlePresent::PracticeItemNumSelectPopupController> popup);

    // May be called early to have the rows ready; Display calls it anyway, and repeated calls do
    // nothing.
    void SetCharaList();
    // Returns at once; the list appears only when its rows are built.
    void Display(int targetId, bool isTutorial);
    void OnBackButton();
    void OnCharaSelect(int charaId);
    // Read from the opacity, so Show must stay the one place that changes it.
    bool IsShown() const { return _group->Alpha() > 0; }

private:
    Routine BuildRows();
    Routine DisplayWhenBuilt(int targetId, bool isTutorial);
    void Show(bool isShown);

    Ref<OpacityGroup> _group;
    std::vector<Ref<PracticeCharaListLayoutView>> _layoutViewList;
    Ref<Button> _backButton;
    Ref<LittlePresent::PracticeItemNumSelectPopupController> _itemNumSelectPopupController;
    PracticeScreen* _scene = nullptr;
    // The first flag says that building has begun, the second that it has ended.
    bool _isSetEnd = false, _isBuilt = false;
};

}  // namespace Orvane::View::Practice
