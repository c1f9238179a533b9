/*
 * Builds the list window with its notice for an empty list, and the row for one rival. The row's
 * buttons and its time-over chip share the right edge, and UpdateData later chooses between them.
 */
#include "kit/kit.h"
#include "ui/encounters/encounter_list_pop_up_window_view.h"

namespace Orvane::View {

void EncounterListPopUpWindowView::Build(Node& root) {
    BuildList(root, 800, "練習試合");
    // Placed among the list's contents, so it scrolls and is measured as a row.
    _noneObject = kit::Well(*_contents, "None").Size(0, 144);
    kit::Icon(*_noneObject, "Icon", "sports_soccer", 44, kit::Steel).At(0, 36);
    kit::Label(*_noneObject, "Text", kit::Strong, "対戦できる相手がいません").Size(640, 30).At(0, -8).Centered();
    kit::Label(*_noneObject, "Hint", kit::Small.In(kit::Slate), "練習をすると、ライバル校に出会うことがあります")
        .Size(640, 26)
        .At(0, -40)
        .Centered();
}

void EncounterObjectView::Build(Node& root) {
    _image = Place(root).Size(760, 88).With<Shape>();
    _leaderIcon = kit::Thumbnail(root, "Leader", 10).Dock(Anchor::Left, {68, 68}, {10, 0});
    _unknownLeaderIcon = kit::Icon(_leaderIcon->GetNode(), "Unknown", "help", 40, kit::Steel);
    // The insets keep the texts off their neighbours: the portrait ends at 10 + 68 = 78, and the
    // buttons reach 176 + 112 = 288 from the right.
    const auto texts = kit::Column(root, "Texts", 2, Anchor::Left).Fill({92, 0, 296, 0});
    texts->Options().stretchesChildren = true;
    _enemyTeamNameText = kit::Label(texts, "Team", kit::Heading);
    _timeLimitText = kit::Label(texts, "TimeLimit", kit::Small.In(kit::Slate));
    _eventGroupObj = kit::Chip(root, "Event", "イベント", kit::Pink).Dock(Anchor::BottomLeft, {72, 22}, {8, 6});

    _rejectButton = kit::SecondaryButton(root, "ButtonReject", "拒否").Dock(Anchor::Right, {112, 52}, {176, 0});
    _gameButton = kit::PrimaryButton(root, "ButtonGame", "試合する").Dock(Anchor::Right, {152, 52}, {16, 0});
    // Takes the place and width of the play button, which is hidden whenever this chip shows.
    _timeLimitOverObject = kit::Chip(root, "TimeOver", "時間切れ", kit::Slate).Dock(Anchor::Right, {152, 32}, {16, 0});
    // Gives the row a style from the start, since SetEncounter picks one only for a team found in
    // the tables.
    ShowAsEvent(false);
}

void EncounterObjectView::ShowAsEvent(bool isEvent) {
    // Sets chip, fill and border for both cases, because a row is reused and may change from one
    // to the other.
    _eventGroupObj->SetActive(isEvent);
    _image->SetStyle({.fill = {kit::White, Lerp(kit::White, isEvent ? kit::Pink : kit::Sky, 0.14f)},
                      .radii = 12,
                      .borderWidth = 2,
                      .borderColor = isEvent ? kit::Pink : kit::Mist});
}

}  // namespace Orvane::View
