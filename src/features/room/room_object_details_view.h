// The panel of a tapped piece: its item's name, description and counts, and for an item that shows a still, a button
// that opens the picture.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Room {

// What the panel shows of an item: the counts are of the whole club's rooms.
struct RoomItemData {
    int itemId = 0;
    std::string itemName, description;
    int itemNum = 0, itemUseNum = 0, itemHaveNum = 0;
};

class RoomObjectDetailsView : public ViewComponent {
public:
    void Build(Node& root);
    void SetOnCgDisplay(Callback<> onCgDisplay) { _onCgDisplay = std::move(onCgDisplay); }

    void Display(const RoomItemData& data, Ref<Component> belong);
    void Hide();
    bool IsDisplay() const { return GetNode().IsActiveSelf(); }
    void DisplayCg();
    void HideCg();
    void OnButtonCgDisplay();
    // The picture of a still by its id: who, when, which and how.
    static Routine LoadCgAssetAsync(int id, Callback<Shared<Sprite>> callback);
    int DisplayCgId() const { return _displayCgId; }
    bool IsCgButtonShown() const;

private:
    void OnCgLoaded(int id, Shared<Sprite> sprite);

    Ref<Text> _itemNameText, _itemDescriptionText, _itemNumText, _itemUseNumText, _itemHaveNumText;
    Ref<Node> _cgGroupObj;
    Ref<Button> _cgDisplayButton;
    Ref<Image> _cgImage;
    Ref<Component> _belong;
    int _displayCgId = 0;
    Callback<> _onCgDisplay;
};

}  // namespace Orvane::View::Room
