/*
 * Builds the pages of the team list and what surrounds them. A TeamView page has the board and
 * bench on the left, and the totals, skill list and edit buttons on the right. TeamListView lays
 * such pages side by side in one scroll area, keeps the arrows outside it, and gets its pages one
 * at a time from AddPage as teams need them.
 */
#include "features/teamedit/list/team_list_view.h"
#include "features/teamedit/list/team_view.h"
#include "features/teamedit/tactics_board.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/members/chara_detail_long_press.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/specials/special_views.h"
#include "ui/team/team_marks.h"
#include "ui/tutorial/tutorial_tips_view.h"
#include "ui/widgets/scroll_views.h"

namespace Orvane::View::Chara {
namespace {

using TeamEdit::TacticsBoard;

constexpr float Margin = 16, BenchWidth = 80, SideWidth = 344, ButtonsHeight = 72;

// Puts the long-press component on the magnet's disc and gives it the picture, so board and bench
// icons work alike.
Built<CharaDetailLongPress> BuildIcon(Node& parent, std::string name) {
    const auto magnet = TeamEdit::BuildMagnet(parent, std::move(name));
    const auto icon = magnet.disc.With<CharaDetailLongPress>();
    icon->SetIcon(magnet.picture);
    return icon;
}

}  // namespace

void TeamView::Build(Node& root) {
    BuildBoard(root);
    // The bottom inset of 80 keeps the panel clear of the button row, which is 72 high, with 8
    // between them.
    const auto panel = kit::Panel(root, "Side").FillRight(SideWidth, {0, 0, Margin, ButtonsHeight + 8});
    BuildTotals(panel);
    // The top inset of 124 is the totals block's 8 + 108 and a gap of 8.
    Node& list = kit::ScrollList(panel, "Skills", Vertical, 4).Fill({8, 124, 4, 8})->Content();
    _skillSpecialController = list.Create<SkillSpecialController>("EventBonus");
    _fieldSkills.Build(list, "フィールドスキル", 6, "スキルポジションの部員にスキルがありません");
    _benchSkills.Build(list, "ベンチスキル", 3, "ベンチの部員にスキルがありません");
    BuildButtons(root);
}

void TeamView::BuildBoard(Node& root) {
    const auto frame = root.AddChild("Team").FillLeft(TacticsBoard::MembersSize.x + BenchWidth, {Margin, 0, 0, 0});
    const auto heading = TeamEdit::BoardHeading(frame, "");
    // Between the list's two arrows.
    _teamNameText = kit::Label(heading, "Name", kit::Heading.In(kit::White)).Box(56, 0, 112, 48).Centered();
    _formationText = kit::Chip(heading, "Formation", "", kit::Sky).Box(240, 8, 112, 32);
    _formationText->SetFontSize(kit::Body.size);
    kit::Icon(heading, "Star", "star", 24, kit::Sun).Box(376, 12, 24, 24);
    kit::Label(heading, "Caption", kit::Small.In(kit::Mist), "リーダー").Box(404, 0, 80, 48);
    _leaderNameText = kit::Label(heading, "Leader", kit::Strong.In(kit::White)).Box(484, 0, 140, 48);

    _board = frame->Create<TacticsBoard>("Board", TacticsBoard::Kind::Members)
                 .Dock(Anchor::BottomLeft, TacticsBoard::MembersSize);
    // Icons are stored in the order in which AddPieces makes them, so an index in the array stands
    // for a piece of the board.
    _board->AddPieces([this](Node& parent, int slot) -> Node& {
        return _iconMainScriptArray.emplace_back(BuildIcon(parent, fmt::format("Slot{}", slot)))->GetNode();
    });
    _leaderPanelImage = LeaderMark(_board->GetNode()).At(-4, 4);

    // Starts 48 down, beside the board and under the heading, whose labels are 48 high.
    const auto bench = kit::Box(frame, "Bench", kit::Dusk).FillRight(BenchWidth, {0, 48, 0, 0});
    const auto seats = kit::Column(bench, "Seats", 20, Anchor::Center).Fill();
    kit::Label(seats, "Caption", kit::Small.Bold().In(kit::White), "ベンチ").Size(BenchWidth, 24).Centered();
    for (int seat = 1; seat <= 3; ++seat)
        _iconBenchScriptArray.push_back(BuildIcon(seats, fmt::format("Bench{}", seat)));
}

void TeamView::BuildTotals(Node& panel) {
    const auto total = kit::Box(panel, "Total", kit::Navy, 12).Box(8, 8, 96, 108);
    kit::Label(total, "Caption", kit::Small.Bold().In(kit::Ice), "総合力").FillTop(28, {0, 18}).Centered();
    _teamTotalStatusText = kit::Label(total, "Value", kit::Heading.In(kit::Sun)).FillTop(40, {4, 46}).Centered();
    for (size_t i = 0; i < _statusTexts.size(); ++i) {
        // Rows are 24 high and 28 apart; the fourth starts at 92 and ends at 116, level with the
        // total box at 8 + 108.
        const float top = 8 + 28 * static_cast<float>(i);
        kit::Chip(panel, "StatusName", StatusLooks[i].name, StatusLooks[i].color).Box(110, top, 100, 24);
        _statusTexts[i] = kit::Label(panel, "Status", kit::Small.Bold()).Box(212, top, 122, 24).RightAligned();
    }
}

void TeamView::SkillSection::Build(Node& list, std::string heading, int rowCount, std::string hint) {
    kit::SectionTitle(list, "Heading", std::move(heading)).Size(0, 30)->SetFontSize(kit::Small.size);
    for (int i = 0; i < rowCount; ++i) {
        const auto card = kit::Card(list, "Skill").Size(0, 52);
        // Each entry keeps a card with its title, detail and badge, so one index reaches all the
        // parts of a skill row.
        rows.push_back({card, kit::Label(card, "Title", kit::Small.Bold()).FillTop(24, {10, 3, 36, 0}),
                        kit::Label(card, "Detail", kit::Caption.Sized(14)).Fill({10, 26, 4, 3}),
                        CornerBadge<SkillSpecialView>(card)});
    }
    emptyHint = kit::Label(list, "Hint", kit::Caption.Sized(14), std::move(hint)).Size(0, 32).Centered();
}

void TeamView::BuildButtons(Node& root) {
    const auto row = root.AddChild("Buttons").Dock(Anchor::BottomRight, {SideWidth, ButtonsHeight}, {Margin, 0});
    float left = 0;
    const auto tile = [&](std::string name, std::string icon, std::string label, float width) {
        // The return ends the lambda, so left moves on first and the placement subtracts the same
        // amount again. The tiles start at 0, 108 and 258, and the last ends at 258 + 86 = 344,
        // which is SideWidth.
        left += width + 6;
        return kit::TileButton(row, std::move(name), std::move(icon), std::move(label), kit::Tone::Sky,
                               {width, ButtonsHeight})
            .Box(left - width - 6, 0, width, ButtonsHeight);
    };
    _positionEditButton = tile("ButtonPosition", "swap_horiz", "ポジション", 102);
    _formationButton = tile("ButtonFormation", "grid_view", "フォーメーション", 144);
    _leaderButton = tile("ButtonLeader", "star", "リーダー", 86);
}

}  // namespace Orvane::View::Chara

namespace Orvane::View::TeamEdit {
namespace {

class TipsWindow : public PopUpWindow {
public:
    void Build(Node& root) {
        const std::vector<TutorialTipsView::Tip> tips{
            {"swap_horiz", "ポジション", "アイコンをドラッグして、11人とベンチの3人を決めます。"},
            {"flash_on", "スキルポジション", "黄色い輪のついた場所の部員は、フィールドスキルを発動します。"},
            {"grid_view", "フォーメーション", "形によって、上がる能力とスキルポジションが変わります。"},
            {"auto_fix_high", "おまかせ編成", "重視する能力を選ぶだけで、チームを組みなおします。"}};
        // The window's size follows the number of tips, so a tip added to the list above is
        // counted without further changes here.
        TutorialTipsView::BuildTips(BuildWindow(root, TutorialTipsView::WindowSize(tips.size()), "編成のヒント"), tips);
    }
};

}  // namespace

void TeamListView::Build(Node& root, Ref<Scene::TeamEditScene> scene) {
    _teamEditScene = std::move(scene);
    _scrollSnap = kit::Group(root, "Pages").With<ScrollSnapSelector>(0, 0);
    kit::MakeScrollArea(*_scrollSnap, Horizontal, false);
    // The arrows are children of root, so they stay put while pages scroll. The left one ends at
    // 24 + 48 = 72 and the right one starts at 184, which leaves the page's team name its 112.
    _prevTeam = kit::IconButton(root, "ButtonPrev", "chevron_left").Box(24, 2, 48, 44);
    _prevTeam->OnClick().Add({this, &TeamListView::OnTeamPrev});
    _nextTeam = kit::IconButton(root, "ButtonNext", "chevron_right").Box(184, 2, 48, 44);
    _nextTeam->OnClick().Add({this, &TeamListView::OnTeamNext});
}

void TeamListView::BuildTips(Node& screen) { _teamEditTipsPopUpWindow = screen.Create<TipsWindow>("Tips").Hidden(); }

void TeamListView::AddPage() {
    Node& contents = _scrollSnap->Content();
    // Taken before push_back, while the size still equals the new page's index: the third page
    // lies at two canvas widths.
    const float left = CanvasSize.x * static_cast<float>(_teamViewList.size());
    _teamViewList.push_back(contents.Create<Chara::TeamView>(fmt::format("Page{}", _teamViewList.size() + 1))
                                .FillLeft(CanvasSize.x, {left, 0, 0, 0}));
    // Widened with each page, so the content ends where the last page does; three pages make three
    // canvas widths.
    contents.SetSizeDelta({left + CanvasSize.x, 0});
}

}  // namespace Orvane::View::TeamEdit
