/*
 * Builds the nodes of the story player and hands them to the controllers that run it.
 * AdvScene::Build makes the stage first and the controls after it, because the text window is
 * given the character group that belongs to the stage. The two lie on separate canvases, and the
 * controls have their own camera. Once the window, the buttons and the log exist, Connect ties
 * them together. Parts such as the choices and the log start hidden.
 */
#include "engine/animation/animator.h"
#include "features/story/player/adv_chara_group_controller.h"
#include "features/story/player/adv_menus.h"
#include "features/story/player/adv_scene.h"
#include "features/story/player/adv_scenery.h"
#include "features/story/player/adv_soccer_load.h"
#include "features/story/player/adv_window_group_controller.h"
#include "kit/kit.h"
#include "ui/bust_up/shaker.h"

namespace Orvane::View::Adv {
namespace {

// The frames' pictures have 16 units of margin around the paper.
constexpr Vec2 FrameSize(880, 192);
constexpr float FrameY = -192, TailY = -134;
constexpr Vec2 LogSize(880, 528);
constexpr Vec2 ChoiceSize(288, 48);
// Three choices of 288 with two gaps of 12 take 888 of these 896 units. A height of 48 around -32
// puts the row between 8 and 56 below the middle of the screen.
constexpr float ChoicesWidth = FrameSize.x + 16, ChoicesY = -32;

Built<Node> TouchWaitMark(Node& frame) {
    const auto mark = frame.AddChild("TouchWait").Dock(Anchor::BottomRight, {32, 32}, {48, 36});
    mark->AddChild("Arrow").Size(22, 16).With<Polygon>(std::vector<Vec2>{{0, 1}, {0.5f, 0}, {1, 1}}).Colored(kit::Sky);
    // The last key repeats the first, so the loop runs on without a jump.
    mark->Add<Animator>().AddState(
        "Bob", AnimationClip(0.8f)
                   .Animate("Arrow", Keyed::Y, {{0, 4}, {0.4f, -4, Ease::InOut}, {0.8f, 4, Ease::InOut}})
                   .Looping());
    return mark;
}

}  // namespace

void AdvWindowGroupController::Build(Node& root, Ref<AdvCharaGroupController> charas) {
    _charaGroupController = std::move(charas);
    _group = root.Add<OpacityGroup>();
    // The shaker's offset replaces the position of the whole window instead of adding to it, so
    // this node must rest at zero.
    _shaker = root.Add<Shaker>(Callback<Vec2>(this, [this](Vec2 offset) { GetNode().SetAnchoredPosition(offset); }));

    // The tail has one picture made before the frame and one after it, so that the frame lies
    // between the two.
    _windowKuchiBackImage = kit::Picture(root, "TailBack").At(0, TailY).Hidden();
    _windowImage = kit::Picture(root, "Frame").Size(FrameSize.x, FrameSize.y).At(0, FrameY);
    _windowKuchiFrontImage = kit::Picture(root, "TailFront").At(0, TailY).Hidden();

    // Face covers the same rectangle as the frame's picture, so its children are placed from the
    // edge of that picture, with the margin of 16 included.
    Node& face = root.AddChild("Face").Size(FrameSize.x, FrameSize.y).At(0, FrameY);
    const auto plate = kit::Box(
        face, "NamePlate", ShapeStyle{.fill = kit::White, .radii = 20, .borderWidth = 3, .borderColor = kit::Navy});
    _namePlate = plate.Box(56, -8, 184, 40).Hidden();
    _windowNameText = kit::Label(plate, "Name", kit::Strong.Sized(22)).Fill({12, 0, 12, 0}).Centered();
    _windowMessageText =
        face.AddChild("Message").Box(72, 44, 744, 126).With<Text>(TextStyle{.onLight = true}).Colored(kit::Navy);
    _touchWaitImage = TouchWaitMark(face).Hidden();
    _autoImage = kit::Chip(face, "Auto", "AUTO", kit::Sky).Dock(Anchor::BottomRight, {64, 24}, {40, 32}).Hidden();
}

void AdvSelectGroupController::Build(Node& root) {
    _group = root.Add<OpacityGroup>();
    kit::Box(root, "Shade", kit::Night.WithAlpha(0.25f)).Fill().PassThrough();
    // In one row between the members' faces and the text window, whose question stays readable: a bust-up's face
    // comes down to 5 below the middle of the screen, and the tail of the window up to 57 below it.
    Node& row = kit::Row(root, "Choices", 12, Anchor::Center).Size(ChoicesWidth, ChoiceSize.y).At(0, ChoicesY);
    for (int no = 1; no <= MaxChoices; ++no) {
        const auto button =
            kit::ToneButton(row, fmt::format("Choice{}", no), "", kit::Tone::Paper).Size(ChoiceSize.x, ChoiceSize.y);
        // The number is captured by value, as the loop's variable is gone by the time a button is
        // pressed. Choice 1 is stored at index 0.
        button.OnClick({this, [this, no] { OnSelectButton(no); }}).With<OpacityGroup>();
        // The text starts at 52 to clear the ball, which takes up 16 to 44.
        Place(kit::LabelOf(*button).GetNode()).Fill({52, 2, 12, 2});
        kit::Icon(kit::FaceOf(*button), "Ball", "sports_soccer", 28, kit::Sky).Dock(Anchor::Left, {28, 28}, {16, 0});
        _selectButton.push_back(button);
    }
}

void AdvButtonGroupController::Build(Node& root, Callback<AdvButton> onButton) {
    // BuildControls looks this group up on the node and gives it to the text window, so it must be
    // added here although the result is not kept.
    root.Add<OpacityGroup>();
    Node& row = kit::Row(root, "Row", 8, Anchor::Right).FillTop(44, {16, 8, 16, 0});
    const auto add = [&](AdvButton type, const char* name, const char* label, const char* icon) {
        const auto button = kit::ToneButton(row, name, label, kit::Tone::Navy, icon).Size(120, 44);
        kit::LabelOf(*button).SetFontSize(16);
        // The handler holds its own copy of the callback, since the parameter of Build is gone
        // when a button is pressed.
        return button.OnClick({this, [onButton, type] { onButton(type); }});
    };
    _exitButton = add(AdvButton::Exit, "ButtonExit", "終了", "logout").Hidden();
    add(AdvButton::Log, "ButtonLog", "ログ", "history");
    add(AdvButton::WindowOff, "ButtonWindowOff", "非表示", "visibility_off");
    _autoButton = add(AdvButton::Auto, "ButtonAuto", "オート", "play_arrow");
    _skipButton = add(AdvButton::Skip, "ButtonSkip", "スキップ", "fast_forward");
}

void AdvLoglayoutView::Build(Node& root) {
    kit::MakeCard(Place(root).Size(LogSize.x - 64, 56));
    _nameText = kit::Label(root, "Name", kit::Strong).Dock(Anchor::TopLeft, {136, 32}, {20, 10});
    _messageText =
        root.AddChild("Message").Fill({168, 14, 16, 14}).With<Text>(TextStyle{.onLight = true}).Colored(kit::Navy);
}

void AdvLogGroupController::Build(Node& root, Callback<> onClose) {
    const auto dialog = kit::Dialog(root, LogSize, "ログ");
    _logView = kit::ScrollList(dialog.content, "Rows").Fill();
    kit::SecondaryButton(dialog.buttons, "ButtonCloseLog", "閉じる").OnClick(std::move(onClose));
}

}  // namespace Orvane::View::Adv

namespace Orvane::Scene {

using namespace View::Adv;

void AdvScene::Build(Node& root) {
    // AdvScriptHost is a private base, so the cast has to be made here, inside the class that may
    // see it.
    _advController = root.Add<AdvController>(static_cast<AdvScriptHost&>(*this));
    BuildStage(Canvas::Create(root, "Stage"));

    // A camera of their own keeps the controls out of the stage's sepia.
    _uiCamera = root.AddChild("UiCamera").With<Camera>();
    _uiCamera->SetDepth(1);
    _uiCamera->SetMask(0);
    const auto controls = Canvas::Create(root, "Controls");
    controls->SetCamera(_uiCamera);
    BuildControls(controls);
    _advSoccerLoad = root.Create<AdvSoccerLoad>("SoccerLoad");
}

void AdvScene::BuildStage(Node& canvas) {
    kit::Box(canvas, "Dark", kit::Night).Fill();
    _bgGroupController = canvas.Create<AdvBgGroupController>("Bg").Fill();
    _charaGroupController = canvas.Create<AdvCharaGroupController>("Charas");
    _cgGroupController = canvas.Create<AdvCgGroupController>("Still").Fill();
    // There are no emitters until SetImage makes them from the loaded picture, and an effect asked
    // for before that is ignored.
    _effectGroupController = canvas.AddChild("Effects").With<AdvEffectGroupController>();
}

void AdvScene::BuildControls(Node& canvas) {
    _fadeGroupController = canvas.Create<AdvFadeFlashGroupController>("Fade").Fill();
    _selectGroupController = canvas.Create<AdvSelectGroupController>("Select").Fill().Hidden();
    _windowGroupController = canvas.Create<AdvWindowGroupController>("Window", _charaGroupController);
    _buttonGroupController =
        canvas.Create<AdvButtonGroupController>("Buttons", Callback<AdvButton>(this, &AdvScene::OnButton)).Fill();
    // A flash has a panel of its own, so it does not disturb the colour or the alpha of a fade.
    _flashGroupController = canvas.Create<AdvFadeFlashGroupController>("Flash").Fill();
    // The log's close button goes the same way as the Log button, so OnButton handles both.
    const Callback<> closeLog(this, [this] { OnButton(AdvButton::Log); });
    _logGroupController = canvas.Create<AdvLogGroupController>("Log", closeLog).Hidden();
    _windowGroupController->Connect(_buttonGroupController->GetNode().Get<OpacityGroup>(), _logGroupController);
}

}  // namespace Orvane::Scene
