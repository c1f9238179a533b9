/*
 * Builds the notice's window: a square costume picture on the left and, beside it, a plate with
 * the move's name above a well for the text. The control's Build makes one such window, hidden,
 * under its own root.
 */
#include "kit/kit.h"
#include "ui/objects/object_marks.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"

namespace Orvane::View {

void CostumeWazaUseLvPopUp::Build(Node& root) {
    constexpr float PictureSide = 224, Left = PictureSide + 24;
    Node& content = BuildWindow(root, {720, 384}, "");
    _titleMessageText = _windowRect->FindChild("TitleBar/Title")->Get<Text>();
    const auto picture = content.AddChild("Costume").Dock(Anchor::TopLeft, Vec2(PictureSide));
    RoundedPicture(picture, "Back")->SetSprite(DefaultCostumeBackground());
    _charaImage = RoundedPicture(picture, "Picture");

    const auto plate = kit::Box(content, "Plate", {.fill = kit::ColorsOf(kit::Tone::Sun).face, .radii = 12});
    plate.FillTop(64, {Left, 0, 0, 0});
    kit::Icon(plate, "Icon", "bolt", 36, kit::Navy).Dock(Anchor::Left, {36, 36}, {12, 0});
    _skillNameText = kit::Label(plate, "WazaName", kit::Heading.Sized(28)).Fill({56, 0, 12, 0});
    // It starts 80 down and is 224 - 80 = 144 high, so it ends level with the picture's bottom
    // edge.
    const auto well = kit::Well(content, "Info").FillTop(PictureSide - 80, {Left, 80, 0, 0});
    // The text exists already, so it is moved into the well and placed anew there.
    _text->GetNode().SetParent(well);
    Place(_text->GetNode()).Fill({16, 8});
    _text->SetAlignment(Anchor::Left);
}

void CostumeWazaUseLvPopUpControl::Build(Node& root) {
    _popUp = root.Create<CostumeWazaUseLvPopUp>("WazaPopUp").Hidden();
}

}  // namespace Orvane::View
