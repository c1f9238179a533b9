// The part of the CP recovery in which the player picks S-stars or an item, and then how many of the item to use.
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {

class ScrollManager;

// One way to recover.
class CPRecoverySelectView : public ViewComponent {
public:
    // Any other id is a recovery item's.
    static constexpr int SStarRow = 0;

    void Build(Node& root);
    void SetObject(int id, Callback<int> callback);
    void LoadAsset();

private:
    Ref<Image> _objectImage;
    Ref<Text> _titleText, _numText, _recoveryText;
    Ref<Button> _button;
    int _id = -1;
};

class CPRecoverySelectPopUpView : public PopUpWindow {
public:
    enum class State { None, ItemSelect, ItemSelected, NumSelect, NumSelected };

    void Build(Node& root);
    void Init();

    // Opens it on the list of ways.
    void SetItemSelect(bool isUseFlag);
    void Open(bool isUseFlag) { SetItemSelect(isUseFlag); }
    // Opens it on the count of the selected item.
    void SetNumSelect();
    void SetNumSelectMode(int id);

    bool IsStateSelected() const { return _state == State::ItemSelected; }
    bool IsStateNumSelected() const { return _state == State::NumSelected; }
    bool IsCancel() const { return _isCancel; }
    int SelectedID() const { return _selectedId; }
    int UseNum() const { return _useNum; }

    void OnClickDown() { ChangeUseNum(-1); }
    void OnClickUp() { ChangeUseNum(1); }

private:
    void BuildNumSelect(Node& face);
    void ShowFace(State state);
    void FillRow(CPRecoverySelectView& row, int id);
    void OnClickRow(int id);
    void Cancel();
    void ChangeUseNum(int change);
    void UpdateText();
    int Limit() const { return std::max(1, std::min(_maximumNum, _maxNum)); }

    Ref<Node> _itemSelectObj, _numSelectObj;
    Ref<ScrollManager> _scrollManager;
    Ref<Image> _itemImage;
    Ref<Text> _itemText, _itemNumText, _cpText, _useNumText;
    Ref<Button> _downButton, _upButton;
    State _state = State::None;
    int _selectedId = -1, _useNum = 1;
    // How many are held, and the fewest that fill the gauge.
    int _maxNum = 0, _maximumNum = 0;
    int _recovery = 0;
    bool _isCancel = false;
};

}  // namespace Orvane::View
