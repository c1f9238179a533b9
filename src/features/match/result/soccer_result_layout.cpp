// The result screen's stage, and the animation that brings its panels on and takes them off.
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "features/match/result/soccer_result_character_view.h"
#include "features/match/result/soccer_result_comment_view.h"
#include "features/match/result/soccer_result_scene.h"
#include "features/match/result/soccer_result_user_view.h"
#include "kit/kit.h"
#include "ui/frame/footer_info_bar.h"
#include "ui/results/result_layout.h"
#include "ui/widgets/result_cut_in_view.h"

namespace Orvane::Scene {
namespace {

using namespace View;
using namespace View::Match;

constexpr int CutInFrames = 75;
// When the heading has gone by, and the next panel starts to come in.
constexpr float PanelStart = 1.7f;

void BuildRays(Node& parent) {
    constexpr int RayCount = 12;
    constexpr float Apart = 360.0f / RayCount, Seconds = 4;
    const auto rays = parent.AddChild("Rays");
    const Gradient glow{kit::Sun.WithAlpha(0.1f), kit::Sun.WithAlpha(0.7f)};
    for (int i = 0; i < RayCount; ++i)
        rays->AddChild("Ray")
            .Dock(Anchor::Bottom, {168, 640})
            .Rotated(Apart * static_cast<float>(i))
            .With<Polygon>(std::vector<Vec2>{{0.5f, 0}, {1, 1}, {0, 1}}, glow);
    // Twelve rays stand 30 degrees apart, and one loop turns the wheel by just that much. Each ray
    // ends where its neighbour began, so the restart does not show.
    rays.With<Animator>()->AddState(
        "Turn", AnimationClip(Seconds).Animate("", Keyed::Rotation, {{0, 0}, {Seconds, -Apart}}).Looping());
}

// The emitter is a line as wide as the canvas, at its top edge, and directions of 250 to 290
// degrees fan out 20 to either side of straight down. With these speeds and lifetimes a piece
// travels between 400 and 1050 units.
void BuildConfetti(Node& parent) {
    const ParticleOptions confetti{.shape = ParticleShape::Confetti,
                                   .colors = {kit::Sun, kit::White, kit::Coral, kit::Grass, kit::Pink},
                                   .isLooping = true,
                                   .rate = 14,
                                   .area = {CanvasSize.x, 0},
                                   .lifetime = {5, 7},
                                   .speed = {80, 150},
                                   .direction = {250, 290}};
    parent.AddChild("Confetti").At(0, CanvasSize.y / 2).With<ParticleEmitter>(confetti);
}

// The band that names the next panel as it sweeps across.
void BuildHeading(Node& screen, std::string name, std::string text) {
    // The edges and the text are children of the band, so its tilt and the height scale in
    // ChangeClip carry them along. It stays hidden until that clip turns it on.
    const auto band = kit::Box(screen, std::move(name), {.fill = {kit::Dusk, kit::Navy}}).Size(1120, 120).Rotated(3);
    kit::Box(band, "UpperEdge", kit::Sun).FillTop(4);
    kit::Box(band, "LowerEdge", kit::Sun).FillBottom(4);
    kit::Label(band, "Text", kit::Display.In(kit::White), std::move(text)).Size(640, 96).Centered();
    band.Hidden();
}

// The key at 0 hides the node from the clip's first moment, whatever state it was in before.
void ShowFrom(AnimationClip& clip, const std::string& path, float time) {
    clip.Animate(path, Keyed::Active, {{0, false}, {time, true, Ease::Step}});
}

// OutBack shoots a little past full size before settling. Only the scale is keyed, so a row that
// its view has set inactive, as the total can be, is not switched on here.
void PopIn(AnimationClip& clip, const std::string& path, float time) {
    clip.Animate(path, Keyed::Scale, {{time, 0}, {time + 0.3f, 1, Ease::OutBack}});
}

// The slide ends at 0, so a target is expected to have its resting place there.
void SlideIn(AnimationClip& clip, const std::string& path, float time, float fromX) {
    clip.Animate(path, Keyed::X, {{time, fromX}, {time + 0.4f, 0, Ease::Out}});
}

AnimationClip CommentClip() {
    const std::string panel = "Comment/Panel";
    AnimationClip clip(1.8f);
    // The cut-in is flattened to zero height and switched off at 0.15 seconds, the moment at which
    // the panel comes on.
    clip.Animate("CutIn", Keyed::Scale, {{0, 1}, {0.15f, {1, 0}, Ease::In}});
    clip.Animate("CutIn", Keyed::Active, {{0, true}, {0.15f, false, Ease::Step}});
    ShowFrom(clip, panel, 0.15f);
    SlideIn(clip, panel + "/Commentator", 0.15f, 560);
    // The exchange hands out the current time and moves it on: Score pops at 0.15, Turn0 at 0.3
    // and Total at 0.9, done by 1.2. The remark overlaps it from 1.1, and the button waits until
    // 1.5.
    for (float time = 0.15f; const char* row : {"Score", "Turn0", "Turn1", "Turn2", "Turn3", "Total"})
        PopIn(clip, panel + "/Turns/" + row, std::exchange(time, time + 0.15f));
    PopIn(clip, panel + "/Fkds", 1.1f);
    ShowFrom(clip, panel + "/ButtonNext", 1.5f);
    return clip;
}

// One panel leaves, the heading goes by, and the next panel is there to be filled.
AnimationClip ChangeClip(float length, const std::string& from, const std::string& heading, const std::string& to) {
    AnimationClip clip(length);
    // The old panel is gone by 0.35. The heading opens in height from 0.25 to 0.4 and closes from
    // 1.55 to 1.7. Its text rushes in until 0.6, drifts from 24 to -24 until 1.4, and rushes out.
    clip.Animate(from, Keyed::X, {{0, 0}, {0.35f, -CanvasSize.x, Ease::In}})
        .Animate(from, Keyed::Active, {{0, true}, {0.35f, false, Ease::Step}})
        .Animate(heading, Keyed::Active, {{0, true}, {PanelStart, false, Ease::Step}})
        .Animate(heading, Keyed::Scale, {{0.25f, {1, 0}}, {0.4f, 1}, {PanelStart - 0.15f, 1}, {PanelStart, {1, 0}}})
        .Animate(heading + "/Text", Keyed::X,
                 {{0.25f, 840}, {0.6f, 24, Ease::Out}, {PanelStart - 0.3f, -24}, {PanelStart, -840, Ease::In}});
    ShowFrom(clip, to, PanelStart);
    return clip;
}

AnimationClip UserClip(float length) {
    const std::string panel = "User/Panel";
    AnimationClip clip = ChangeClip(length, "Comment/Panel", "UserHeading", panel);
    SlideIn(clip, panel + "/Leader", PanelStart, -480);
    // The parts pop at 1.9, 2.3, 2.7, 3.1 and 3.5 seconds, and the last settles at 3.8, so length
    // must not be shorter than that.
    for (float time = PanelStart + 0.2f; const char* part : {"Rank", "Gains/Exp", "Gains/MP", "Gains/EMP", "Skills"})
        PopIn(clip, panel + "/" + part, std::exchange(time, time + 0.4f));
    ShowFrom(clip, panel + "/ButtonNext", length);
    return clip;
}

}  // namespace

void SoccerResultScene::Build(Node& root) {
    using Screen = SoccerResultScene;
    Node& screen = Canvas::Create(root);
    BuildStage(screen);
    BuildRays(*_celebration);
    BuildConfetti(*_celebration);
    _commentResultView =
        screen.Create<SoccerResultCommentView>("Comment", Callback<>(this, &Screen::OnChangeUserResult));
    _userResultView = screen.Create<SoccerResultUserView>("User", Ref<Screen>(this));
    _characterResultView = screen.Create<SoccerResultCharacterView>("Chara", Callback<>(this, &Screen::OnNextScene),
                                                                    Callback<>(this, &Screen::OnNextPractice));
    // The clips show and squash this outer group, not the view inside it.
    _resultCutinView = kit::Group(screen, "CutIn").Hidden()->Create<ResultCutInView>("Outcome", CutInFrames);
    BuildHeading(screen, "UserHeading", "監督の成果");
    BuildHeading(screen, "CharaHeading", "部員の成長");
    kit::HeaderBar(screen, "試合結果");
    _footerInfoBar = screen.Create<FooterInfoBar>("Footer");
    const std::vector<TutorialTipsView::Tip> tips{
        {"sports_soccer", "練習で部員を育てよう",
         "練習をすると、部員の能力がアップします。\n負けた勝負の能力から鍛えるのが近道です。"},
        {"flag", "作戦と編成も見直そう",
         "あと少しの差なら、作戦やスキルでひっくり返せます。\n準備ができたら、もう一度挑戦しましょう！"}};
    _practiceGuidWindow =
        screen.Create<ResultLayout::PracticeGuide>("PracticeGuide", "試合に勝てないときは", tips).Hidden();

    // These lookups need the views created above. The panel paths are also spelled out in the
    // clips, so renaming a node means changing both.
    _commentResult = screen.FindChild("Comment/Panel");
    _userResult = screen.FindChild("User/Panel");
    _charaResult = screen.FindChild("Chara/Panel");
    _tutorialTargetCommentButton = _commentResult->FindChild("ButtonNext");
    // Pass is looked for by name through the whole screen, so that name should stay unique there.
    _tutorialTargetPassPointButton = screen.FindDescendant("Pass")->FindDescendant("ButtonValueUp");
    _tutorialTargetParamUpdateButton = screen.FindChild("User/StrategyPoints")->FindDescendant("ButtonTrue");
    BuildAnimation(screen);
}

void SoccerResultScene::BuildAnimation(Node& screen) {
    // A moment longer than the wait, so that a button is not seen before it works.
    const float length = (TransitionFrames + 2) * Time::Delta;
    AnimationClip cutIn(0.3f);
    // Once the loading overlay has half gone.
    ShowFrom(cutIn, "CutIn", 0.25f);

    // The states form a one-way chain, CutIn, Comment, User and Chara, each left when its named
    // flag turns true. Both panel changes share one length, so they fit the same wait.
    _soccerResultAnim = screen.Add<Animator>();
    _soccerResultAnim->AddState("CutIn", cutIn)
        .AddState("Comment", CommentClip())
        .AddState("User", UserClip(length))
        .AddState("Chara", ChangeClip(length, "User/Panel", "CharaHeading", "Chara/Panel"))
        .AddTransition({.from = "CutIn", .to = "Comment", .whenTrue = "In_Comment"})
        .AddTransition({.from = "Comment", .to = "User", .whenTrue = "Comment_User"})
        .AddTransition({.from = "User", .to = "Chara", .whenTrue = "User_Chara"});
}

}  // namespace Orvane::Scene
