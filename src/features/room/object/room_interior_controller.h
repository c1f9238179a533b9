// The floor, wall and window pictures of a room, with a mark for the one being chosen.
#pragma once

#include "engine/widgets/image.h"

namespace Orvane::View::Room::Object {

// Shows the three pictures and remembers which item each one stands for. Setting a picture stores
// its item id in a public field, while marks and tints go through separate calls: the OnSelect
// methods move only the mark, so a caller that wants the colours to follow must set them as well.
// The three images are used without a null check and must all be given; a mark may be missing.
class RoomInteriorController : public Component {
public:
    struct Parts {
        Ref<Image> floor, wall, window;
        Ref<Node> selectFloor, selectWall, selectWindow;
    };

    explicit RoomInteriorController(Parts parts) : _parts(std::move(parts)) {}

    void OnSelectFloor() { Select(_parts.selectFloor); }
    void OnSelectWall() { Select(_parts.selectWall); }
    void OnSelectWindow() { Select(_parts.selectWindow); }

    // The id is stored by the assignment inside the argument list. Show ignores that argument, so
    // removing it there would leave FloorItemId at its old value.
    void SetFloorImage(int itemId, Shared<Sprite> sprite) { Show(_parts.floor, FloorItemId = itemId, sprite); }
    void SetWallImage(int itemId, Shared<Sprite> sprite) { Show(_parts.wall, WallItemId = itemId, sprite); }
    void SetWindowImage(int itemId, Shared<Sprite> sprite) { Show(_parts.window, WindowItemId = itemId, sprite); }
    Shared<Sprite> GetFloorImage() const { return _parts.floor->GetSprite(); }
    Shared<Sprite> GetWallImage() const { return _parts.wall->GetSprite(); }
    Shared<Sprite> GetWindowImage() const { return _parts.window->GetSprite(); }
    void SetFloorImageColor(Color color) { _parts.floor->SetColor(color); }
    void SetWallImageColor(Color color) { _parts.wall->SetColor(color); }
    void SetWindowImageColor(Color color) { _parts.window->SetColor(color); }
    // The picture being chosen in one colour, the other two in another.
    void SetSelectFloorColor(Color select, Color other) { SetColors(select, other, other); }
    void SetSelectWallColor(Color select, Color other) { SetColors(other, select, other); }
    void SetSelecWindowColor(Color select, Color other) { SetColors(other, other, select); }

    void Display() {
        if (!GetNode().IsActiveSelf()) GetNode().SetActive(true);
    }
    void Hide() {
        if (GetNode().IsActiveSelf()) GetNode().SetActive(false);
    }

    int FloorItemId = 0, WallItemId = 0, WindowItemId = 0;

private:
    void SetColors(Color floor, Color wall, Color window) {
        SetFloorImageColor(floor);
        SetWallImageColor(wall);
        SetWindowImageColor(window);
    }
    // Leaves no mark active but the chosen one, and touches only those whose state differs. Going
    // from floor to wall, the floor mark is switched off, the wall mark on, and the window mark is
    // left alone.
    void Select(const Ref<Node>& chosen) {
        for (const Ref<Node>& mark : {_parts.selectFloor, _parts.selectWall, _parts.selectWindow})
            if (mark && mark->IsActiveSelf() != (mark == chosen)) mark->SetActive(mark == chosen);
    }
    static void Show(const Ref<Image>& image, int, const Shared<Sprite>& sprite) { image->SetSprite(sprite); }

    Parts _parts;
};

}  // namespace Orvane::View::Room::Object
