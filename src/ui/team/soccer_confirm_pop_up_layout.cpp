/*
 * Builds the confirm pop-up: a window with pages for members, skills and rewards that share one
 * content area, and the rows and cards on them. The sizes derive from a few shared constants, so
 * that rows, headings and grids line up. Two methods keep working after the build: ArrangeMembers
 * switches the member list between one and two columns, and FitWindow sizes the window for the
 * page being opened.
 */
#include "kit/kit.h"
#include "ui/match/chara_skill_view.h"
#include "ui/objects/object_marks.h"
#include "ui/team/soccer_confirm_pop_up_view.h"

namespace Orvane::View {
namespace {

constexpr Vec2 ListWindow{896, 536};
constexpr float RewardWindowWidth = 720;
// The width of a list within that window, without its scroll bar.
constexpr float ListWidth = 836;
// IndexHeight is the status heading's 28 and a Gap of 8.
constexpr float Gap = 8, MemberHeight = 56, StatusWidth = 128, IndexHeight = 36;
constexpr float RewardHeight = 80, NoteHeight = 40;

// The four status columns, gathered at the right of a row.
Built<Node> StatusCell(Node& parent, size_t index) {
    // Columns are placed from the right: of four, index 3 gets a margin of 16 and index 0 gets 16
    // + 128 * 3 = 400. The heading and the rows both use this cell, which keeps the figures under
    // their names.
    const float margin = 16 + StatusWidth * static_cast<float>(StatusLooks.size() - 1 - index);
    return kit::Group(parent, "Cell").FillRight(StatusWidth, {0, 0, margin, 0});
}

Built<GridLayout> TwoColumns(Node& list, std::string name, float cellHeight) {
    // Two cells and the gap fill the list exactly: (836 - 8) / 2 = 414, and 414 + 8 + 414 = 836.
    return kit::Grid(list, std::move(name),
                     {.cellSize = {(ListWidth - Gap) / 2, cellHeight}, .spacing = Vec2(Gap), .fitsHeight = true});
}

// Gives the note for an empty section.
Ref<Node> BuildSkillSection(Node& list, std::string title, std::span<Ref<CharaSkillView>> views) {
    kit::SectionTitle(list, "Title", title).Size(ListWidth, 28);
    const auto grid = TwoColumns(list, "Skills", 88);
    // The span refers to the caller's array, so this sets the owner's members directly.
    for (auto& view : views) view = grid.GetNode().Create<CharaSkillView>("Skill");
    return kit::Label(list, "None", kit::Body.In(kit::Slate), title + "はありません").Size(ListWidth, 56).Centered();
}

}  // namespace

void SoccerConfirmPopUpView::Build(Node& root) {
    Node& content = BuildWindow(root, ListWindow, "");
    // Open changes the title for each page, so the text is kept. The path must match the node
    // names that BuildWindow uses.
    _titleText = _windowRect->FindChild("TitleBar/Title")->Get<Text>();
    BuildMembers(content);
    _skillInfomationView = content.Create<SoccerConfirmSkillView>("Skills").Fill();
    _rewardInfomationView = content.Create<SoccerConfirmRewardView>("Rewards").Fill();
}

void SoccerConfirmPopUpView::BuildMembers(Node& content) {
    _charaStatusScrollView = kit::Group(content, "Members");
    // The heading is a sibling of the scroll list, not part of its content, so it stays in place
    // while the rows scroll.
    _statusIndex = _charaStatusScrollView->AddChild("StatusIndex").Dock(Anchor::TopLeft, {ListWidth, 28});
    for (size_t i = 0; i < StatusLooks.size(); ++i)
        kit::Chip(StatusCell(*_statusIndex, i), "Name", StatusLooks[i].name, StatusLooks[i].color).Fill({4, 0});

    const auto list = kit::ScrollList(*_charaStatusScrollView, "List");
    _memberList = list;
    _memberGrid = TwoColumns(list->Content(), "Eleven", MemberHeight);
    for (auto& row : _mainCharaStatuses) row = _memberGrid->GetNode().Create<SoccerConfirmCharaStatus>("Member");
    const auto partition = list->Content().AddChild("Partition").Size(ListWidth, 28);
    kit::SectionTitle(partition, "Title", "ベンチ").Fill();
    _scrollViewPartition = partition;
    // Substitutes go into the list itself, below the grid, so that the bench heading can stand
    // between them and the eleven. The grid's cell size does not reach them.
    for (auto& row : _benchCharaStatuses) row = list->Content().Create<SoccerConfirmCharaStatus>("Substitute");
}

void SoccerConfirmPopUpView::ArrangeMembers(bool hasStatuses) {
    _statusIndex->SetActive(hasStatuses);
    Place(*_memberList).Fill({0, hasStatuses ? IndexHeight : 0, 0, 0});
    // A cell as wide as the list leaves room for one column only; the half width brings back two.
    _memberGrid->Options().cellSize.x = hasStatuses ? ListWidth : (ListWidth - Gap) / 2;
}

void SoccerConfirmPopUpView::FitWindow() {
    const Node& rewards = _rewardInfomationView->GetNode();
    // The page's own flag tells whether rewards are being opened, so the page must be activated
    // before this call.
    if (!rewards.IsActiveSelf()) return _windowRect->SetSize(ListWindow);
    // The rewards page fills the content area, so the difference is what the window needs around
    // it, whatever its present size. The cap at 536 leaves longer lists to scroll.
    const float frame = _windowRect->Size().y - rewards.Size().y;
    _windowRect->SetSize({RewardWindowWidth, std::min(frame + _rewardInfomationView->PreferredHeight(), ListWindow.y)});
}

void SoccerConfirmCharaStatus::Build(Node& root) {
    Place(root).Size(ListWidth, MemberHeight);
    kit::MakeCard(root);
    _positionTypeIcon = kit::Picture(root, "Position").Dock(Anchor::Left, {48, 28}, {12, 0});
    _charaIcon = kit::Thumbnail(root, "Icon", 8).Dock(Anchor::Left, {46, 46}, {72, 0});
    // The name ends at 130 + 200 = 330, which still fits the 414 wide cell of the two-column
    // layout.
    _charaNameText = kit::Label(root, "Name", kit::Strong).FillLeft(200, {130, 0, 0, 0});
    _statuses = kit::Group(root, "Statuses");
    for (size_t i = 0; i < _statusTexts.size(); ++i)
        _statusTexts[i] =
            kit::Label(StatusCell(*_statuses, i), "Value", kit::Strong).Fill({0, 0, 36, 0}).RightAligned();
}

void SoccerConfirmSkillView::Build(Node& root) {
    Node& list = kit::ScrollList(root, "List").Fill()->Content();
    _noFieldSkillText = BuildSkillSection(list, "フィールドスキル", _charaSkillViews);
    _noBenchSkillText = BuildSkillSection(list, "ベンチスキル", _charaBenchSkillViews);
}

void SoccerConfirmReward::Build(Node& root) {
    Place(root).Size(ListWidth, RewardHeight);
    kit::MakeCard(root);
    const auto well = kit::Box(root, "Well", kit::Ice, 12).Dock(Anchor::Left, {64, 64}, {8, 0});
    _IconImage = kit::Picture(well, "Icon").Fill(2);
    _rewardNameText = kit::Label(root, "Name", kit::Strong).Fill({88, 0, 160, 0});
    _rewardNumText = kit::Label(root, "Num", kit::Heading).FillRight(128, {0, 0, 24, 0}).RightAligned();
}

void SoccerConfirmRewardView::Build(Node& root) {
    // Both notes take the same strip at the top, 32 high, and Initialize shows at most one of
    // them. The list starts at 40, a Gap below.
    const auto note = [&](std::string name, std::string text) {
        return kit::Label(root, std::move(name), kit::Small, std::move(text)).FillTop(NoteHeight - Gap).Centered();
    };
    _firstRewardText = note("FirstReward", "はじめて勝利すると下記アイテムを入手します");
    _afterRewardText = note("AfterReward", "下記アイテムのいずれかを一定確率で入手します(入手できない場合もあります)");
    _nullText = kit::Label(root, "None", kit::Body, "報酬はありません").Fill().Centered();
    _contetns = kit::ScrollList(root, "List").Fill({12, NoteHeight, 0, 0})->Content();
}

float SoccerConfirmRewardView::PreferredHeight() const {
    // At least one row is counted, so that the text for no rewards has room: none or one gives 40
    // + 88 = 128, three give 304.
    return NoteHeight + (RewardHeight + Gap) * static_cast<float>(std::max(_contetns->ChildCount(), 1));
}

}  // namespace Orvane::View
