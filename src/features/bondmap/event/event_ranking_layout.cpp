/*
 * Builds the ranking screen's layout: the page with its two score panels, the row of buttons under
 * it, the frame and the pop-ups. Widgets that change later are kept in members, which the scene
 * and the views fill or switch, while fixed captions are created and left alone. Both panels come
 * from one Build, which takes the title and the colour that tell them apart.
 */
#include "features/bondmap/event/event_ranking_scene.h"
#include "features/bondmap/event/event_ranking_top_view.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"

namespace Orvane::Scene {

void EventRankingScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root);
    _canvas = canvas;
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    // The 76 kept free above the footer holds the button row: 12 of gap and 60 of height make 72,
    // which leaves 4 to spare.
    _eventRankingTopView = canvas.Create<View::BondMap::EventRankingTopView>("Top").Fill(
        {0, kit::HeaderHeight, 0, kit::FooterHeight + 76});

    const auto buttons =
        kit::Row(canvas, "Buttons", 12, Anchor::Center).FillBottom(60, {24, 0, 24, kit::FooterHeight + 12});
    kit::SecondaryButton(buttons, "ButtonRule", "ルール")
        .Size(168, 56)
        .OnClick({this, &EventRankingScene::OnClickEventRuleButton});
    kit::SecondaryButton(buttons, "ButtonReward", "報酬")
        .Size(168, 56)
        .OnClick({this, &EventRankingScene::OnClickEventRewardButton});
    _practiceButton = kit::ToneButton(buttons, "ButtonPractice", "練習へ", kit::Tone::Grass, "directions_run")
                          .Size(200, 56)
                          .OnClick({this, &EventRankingScene::OnClickPracticeButton});
    _updateButton = kit::ToneButton(buttons, "ButtonUpdate", "更新", kit::Tone::Sun, "refresh")
                        .Size(200, 56)
                        .OnClick({this, &EventRankingScene::OnClickUpdateInfoButton});
    // Stands in for the practice and update buttons once the ranking is over. Its width of 412 is
    // theirs with the gap between them, 200 + 12 + 200, so the row stays as wide when they are
    // swapped.
    _rankingEndImage = kit::Pill(buttons, "RankingEnd", kit::Navy).Size(412, 56).Hidden();
    kit::Label(*_rankingEndImage, "Text", kit::Strong.In(kit::Sun), "ランキングは終了しました").Fill().Centered();

    _frame = View::ScreenFrame::Create(canvas, {.title = "ランキング",
                                                .onBack = {this, &EventRankingScene::OnClickBackButton},
                                                .hasCP = true,
                                                .hasSStar = true});
    // Stays hidden until a load brings a join bonus.
    _resultGetObjectPopUpWindowView = canvas.Create<View::ResultGetObjectPopUpWindowView>("ResultGetObject").Hidden();
    _popUpWindow = canvas.Create<View::PopUpWindow>("PopUp");
}

}  // namespace Orvane::Scene

namespace Orvane::View::BondMap {
namespace {

// The boxes in the panel's Build are measured against this size: a margin of 24 on either side
// leaves 352 of the 400, and the last row ends at 210 + 40 = 250 of the 264. A change here means
// moving those boxes too.
constexpr Vec2 ScorePanel(400, 264);

}  // namespace

void EventRankingTopView::Build(Node& root) {
    // The logo takes its picture's size, and is shown at half of it.
    _logoImage = kit::Picture(root, "Logo").Dock(Anchor::Top, {260, 75}, {0, 6}).Pivot(Anchor::Top).Scaled(0.5f);
    _eventNameText = kit::FittedLabel(root, "EventName", kit::Heading.Outlined()).Dock(Anchor::Top, {480, 36}, {0, 86});
    const auto panels = kit::Row(root, "Scores", 24, Anchor::Center).Fill({24, 128, 24, 0});
    _offenseScoreView = panels->GetNode().Create<EventRankingScoreView>("Offense", "オフェンス", kit::Coral);
    _defenseScoreView = panels->GetNode().Create<EventRankingScoreView>("Defense", "ディフェンス", kit::Sky);
}

void EventRankingScoreView::Build(Node& root, std::string title, Color color) {
    root.SetSize(ScorePanel);
    kit::Panel(root, "Panel").Fill();
    const auto band = kit::Box(root, "Band", color, {16, 0}).FillTop(44);
    kit::Label(band, "Title", kit::Heading.In(kit::White), std::move(title)).Fill().Centered();

    kit::Label(root, "RankCaption", kit::Caption.Bold(), "順位").Box(24, 56, 352, 22);
    // Three labels fill this same box, and only the current rank starts visible. Whoever shows one
    // of them has to hide the other two, or their texts overlap.
    const auto rank = kit::Group(root, "Rank").Box(24, 78, 352, 64);
    _rankText = kit::Label(rank, "NowRank", kit::Display.Sized(48).In(color)).Fill().Centered();
    _belowRankText = kit::Label(rank, "BelowRank", kit::Title.In(kit::Slate)).Fill().Centered().Hidden();
    _outOfRankText = kit::Label(rank, "OutOfRank", kit::Title.In(kit::Slate), "ランク外").Fill().Centered().Hidden();

    kit::Divider(root).Box(24, 150, 352, 2);
    kit::Label(root, "TotalCaption", kit::Body, "合計スコア").Box(24, 162, 180, 40);
    // The value begins where its caption ends, 24 + 180 = 204, and ends at 204 + 172 = 376, which
    // keeps the right margin of 24.
    _totalScoreText = kit::Label(root, "TotalScore", kit::Heading).Box(204, 162, 172, 40).RightAligned();
    kit::Label(root, "NextCaption", kit::Body, "次の順位まで").Box(24, 210, 180, 40);
    _nextScoreText = kit::Label(root, "NextScore", kit::Heading.In(kit::Coral)).Box(204, 210, 172, 40).RightAligned();
}

}  // namespace Orvane::View::BondMap
