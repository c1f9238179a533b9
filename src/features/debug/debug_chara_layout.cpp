/*
 * Builds the widget tree of the character viewer and ties its buttons to the handlers of the scene
 * and the settings panel. The scene makes the full-body picture and the two views, and each view
 * then fills its own node. The references stored here are the ones that the scene's start, its two
 * picture buttons and the paging of the faces switch on and off later, so building has to come
 * first. Some node names matter as well, because the face buttons are found again by name.
 */
#include "features/debug/debug_chara_scene.h"
#include "kit/kit.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"

namespace Orvane::Scene {
namespace {

// A row is 48 high and the next starts 58 below it, which leaves a gap of 10.
constexpr float RowHeight = 48, RowStep = 58;

}  // namespace

void DebugCharaScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    // Made before CharaView, whose Build needs its Image, and hidden until the full-body button is
    // pressed.
    const auto fullBody = kit::Picture(canvas, "ImageZenshin").Size(320, 400).Hidden();
    _imageZenshinObj = fullBody.GetNode();
    _debugCharaView = canvas.Create<DebugCharaView>("CharaView", Ref<Image>(*fullBody)).Fill();
    _debugCharaSettingView = canvas.Create<DebugCharaSettingView>("SettingView").Box(520, 16, 488, 544);

    kit::IconButton(canvas, "ButtonBack", "arrow_back", kit::Tone::Navy)
        .Dock(Anchor::TopLeft, {56, 56}, {16, 16})
        .OnClick({this, &DebugCharaScene::OnClickBackButton});
    // This button and the next have the same dock, size and margin, so they cover each other.
    // Start hides the second, and from then on each handler hides its own button and shows the
    // other.
    const auto zenshin = kit::ToneButton(canvas, "ButtonZenshin", "全身", kit::Tone::Sky)
                             .Dock(Anchor::BottomLeft, {160, RowHeight}, {16, 16})
                             .OnClick({this, &DebugCharaScene::OnClickZenshinButton});
    _imageButtonZenshinObj = zenshin.GetNode();
    const auto bustUp = kit::ToneButton(canvas, "ButtonBustUp", "上半身", kit::Tone::Sky)
                            .Dock(Anchor::BottomLeft, {160, RowHeight}, {16, 16})
                            .OnClick({this, &DebugCharaScene::OnClickBustUpButton});
    _imageButtonBustUpObj = bustUp.GetNode();
}

void DebugCharaView::Build(Node& root, Ref<Image> fullBody) {
    _charaImageZenshin = std::move(fullBody);
    _advCharaBustUpController = root.Create<View::Adv::AdvCharaBustUpController>("BustUp").At(-240, -24);
}

void DebugCharaSettingView::Build(Node& root) {
    kit::DarkPanel(root, "Sheet").Fill();
    const auto field = [&](std::string name, float top) {
        return Ref<InputField>(
            kit::TextField(root, std::move(name), {}, 0, InputField::Content::Digits).Box(16, top, 300, RowHeight));
    };
    // Takes a pointer to a member function, so one helper can tie any handler of this class that
    // has no parameters to this panel.
    const auto command = [&](std::string name, std::string label, float top, void (DebugCharaSettingView::*handler)()) {
        kit::ToneButton(root, std::move(name), std::move(label), kit::Tone::Sky)
            .Box(324, top, 148, RowHeight)
            .OnClick({this, handler});
    };
    _selectCharaIdDropdown = kit::DropDownBox(root, "SelectCharaIdDropdown").Box(16, 16, 300, RowHeight);
    command("ButtonCharaSelect", "キャラ選択", 16, &DebugCharaSettingView::OnClickCharaSelectButton);
    _selectCostumeIdDropdown = kit::DropDownBox(root, "SelectCostumeIdDropdown").Box(16, 16 + RowStep, 300, RowHeight);
    command("ButtonCostumeSelect", "衣装選択", 16 + RowStep, &DebugCharaSettingView::OnClickCostumeSelectButton);
    _costumeIdInputField = field("CostumeIdInputField", 16 + 2 * RowStep);
    command("ButtonCostumeIdSelect", "衣装ID指定", 16 + 2 * RowStep,
            &DebugCharaSettingView::OnClickCostumeIdSelectButton);
    _charaFaceIdInputField = field("CharaFaceIdInputField", 16 + 3 * RowStep);
    // The same "0" that ResetFaceInputFIeld writes, matching the face that the view starts with.
    _charaFaceIdInputField->SetText("0");
    command("ButtonFaceIdSet", "表情ID指定", 16 + 3 * RowStep, &DebugCharaSettingView::OnClickFaceIdSetButton);

    // Starts below the four rows: the last one ends at 16 + 3 * 58 + 48 = 238, and this group
    // begins at 16 + 4 * 58 = 248. InitFaceIdPageList looks the group up by this name.
    Node& faces = kit::Group(root, "AreaFaceSelect").Box(0, 16 + 4 * RowStep, 488, 280);
    _buttonArrowLeftObj = kit::IconButton(faces, "ButtonArrowLeft", "chevron_left", kit::Tone::Navy)
                              .Dock(Anchor::BottomLeft, {64, 48}, {37, 16})
                              .OnClick({this, &DebugCharaSettingView::OnClickLeftArrowButton})
                              .GetNode();
    _buttonArrowRightObj = kit::IconButton(faces, "ButtonArrowRight", "chevron_right", kit::Tone::Navy)
                               .Dock(Anchor::BottomRight, {64, 48}, {37, 16})
                               .OnClick({this, &DebugCharaSettingView::OnClickRightArrowButton})
                               .GetNode();
    // Wide enough for six buttons of 64 at steps of 70 (5 * 70 + 64 = 414) and high enough for
    // three rows at steps of 55 (2 * 55 + 48 = 158).
    Node& numbers = kit::Group(faces, "AreaSelectNumber").Box(37, 12, 414, 160);
    // Each copy gets its handler when it is made; the template itself is never pressed.
    _buttonFaceIdBaseObj =
        numbers
            .Instantiate("ButtonFaceIdBase",
                         [](Node& button) {
                             kit::ToneButton(button, "Button", "", kit::Tone::Sun).Fill();
                             // The label must stay a direct child named "Text": the paging writes
                             // the face id into it, and a press on a copy reads the id back from
                             // it.
                             kit::Label(button, "Text", kit::Strong, "0").Fill().Centered().PassThrough();
                         })
            .Box(0, 0, 64, 48)
            .GetNode();
}

}  // namespace Orvane::Scene
