/*
 * Builds the member detail screen, the partner selection window and the items and points view used
 * in it. The screen has two views: the detail, with its portrait, information column and club room
 * buttons, and the hidden zoom, which is laid out upright and turned. Build creates the shared
 * windows first, then hands the detail group to the two helper methods. Widgets that change later
 * are kept in fields, and presses go to the handlers of the scene, the window or the item.
 */
#include "engine/physics/colliders.h"
#include "features/clubroom/members/club_member_scene.h"
#include "features/clubroom/members/partner_select_window.h"
#include "kit/kit.h"

namespace Orvane::Scene {
namespace {

using namespace View::Clubroom;

// Used for the detail and the zoom, so both show the picture at the same scale: 260 x 560 times
// 1.8 is 468 x 1008.
Built<Image> AlbumPicture(Node& parent) { return kit::Picture(parent, "Chara").Size(260, 560).Scaled(1.8f); }

}  // namespace

void ClubMemberScene::Build(Node& root) {
    Node& canvas = BuildScreen(root, {.title = "部員詳細", .onBack = {this, &ClubMemberScene::OnClickBackButton}});
    _detailViewObj = kit::Group(canvas, "Detail");
    // Must be created before BuildInformation, which dereferences it to give its node to the
    // status view.
    _clubMemberStatusWindowView = canvas.Create<ClubMemberStatusWindowView>("StatusWindow").Hidden();
    _partnerSelectWindow = canvas.Create<PartnerSelectWindow>("PartnerWindow").Hidden();

    Node& detail = *_detailViewObj;
    _charaImage = AlbumPicture(detail).At(-316, -264);
    kit::TileButton(detail, "ButtonZenshin", "zoom_out_map", "全身", kit::Tone::Sky, {72, 76})
        .Box(16, kit::HeaderHeight + 12, 72, 76)
        .OnClick({this, &ClubMemberScene::OnClickZenshinButton});
    BuildInformation(detail);
    BuildClubroomButtons(detail);
    // Offset and size are in the node's own units, before the half scale. A height of 360 around
    // 170 reaches from -10 to 350, so the box lies almost wholly on one side of the node's origin.
    const auto figure =
        detail.AddChild("SdChara").At(-84, -232).Scaled(0.5f).Hidden().With<BoxCollider2D>(Vec2(220, 360));
    figure->SetOffset({0, 170});
    _sdCharaView = figure;

    // The whole body fits only sideways, so this view is laid out upright and then turned.
    _zoomViewObj = canvas.AddChild("Zoom").Size(CanvasSize.y, CanvasSize.x).Rotated(90).Hidden();
    _bgZoomImage = kit::Backdrop(*_zoomViewObj);
    _charaImageZoom = AlbumPicture(*_zoomViewObj);
    // Anchors refer to the upright layout, so after the quarter turn the button appears in a
    // different corner of the screen.
    kit::TileButton(*_zoomViewObj, "ButtonJyouhanshin", "portrait", "上半身", kit::Tone::Sky, {88, 80})
        .Dock(Anchor::BottomRight, {88, 80}, {16, 16})
        .OnClick({this, &ClubMemberScene::OnClickJyouhanshinButton});
}

void ClubMemberScene::BuildInformation(Node& parent) {
    // Starts 12 below the header, level with the button for the whole body on the other side.
    const auto panel =
        kit::Panel(parent, "Information").FillRight(496, {0, kit::HeaderHeight + 12, 16, kit::FooterHeight + 12});
    // Belongs to the panel and not to the scrolled column, so the name stays in place while the
    // list moves. It ends at 52 and the list starts at 64.
    _clubMemberNameView = panel.GetNode().Create<ClubMemberNameView>("Name").FillTop(52);
    _scrollView = kit::ScrollList(panel, "Column", Vertical, 6).Fill({12, 64, 6, 10});

    Node& column = _scrollView->Content();
    // Numbers count from 1 in the node's name and the click handler, but from 0 for the slot:
    // fieldSkill(1) makes "FieldSkill1" with slot 0 and reports 1. The callback copies num because
    // it runs long after this call has returned.
    const auto fieldSkill = [&](int num) {
        return column.Create<ClubMemberFieldSkillView>(fmt::format("FieldSkill{}", num), num - 1,
                                                       Callback<>(this, [this, num] { OnClickFieldSkillButton(num); }));
    };
    _clubMemberStatusView =
        column.Create<ClubMemberStatusView>("Status", Ref<Node>(_clubMemberStatusWindowView->GetNode()));
    _clubMemberCostumeView =
        column.Create<ClubMemberCostumeView>("Costume", Callback<>(this, &ClubMemberScene::OnClickCostumeButton));
    _clubMemberFieldSkill1View = fieldSkill(1);
    _clubMemberFieldSkill2View = fieldSkill(2);
    _clubMemberBenchSkillView = column.Create<ClubMemberBenchSkillView>(
        "BenchSkill", BenchSlot, Callback<>(this, &ClubMemberScene::OnClickBenchSkillButton));
    _clubMemberProfileView = column.Create<ClubMemberProfileView>("Profile");
}

void ClubMemberScene::BuildClubroomButtons(Node& parent) {
    constexpr float Width = 288;
    // Its middle is where the lone button stands; with the partner's, the two stack up from there.
    const auto area = parent.AddChild("Clubroom").At(-316, -226);
    // Just recorded here; the button itself is built in the middle of the area. At 66 its lower
    // edge would be 66 - 28 = 38, which is exactly the upper edge of the partner button at 10 +
    // 28.
    _buttonBushituOriginalPos = {0, 66};
    _buttonBushituObj = kit::ToneButton(area, "ButtonBushitu", "部室に設定する", kit::Tone::Sun, "home")
                            .Size(Width, 56)
                            .OnClick({this, &ClubMemberScene::OnClickBushituButton});
    // Sits where the raised button would be. Its lower edge, 64 - 18 = 46, stays 8 clear of the
    // partner button.
    _settingBushituObj = kit::Pill(area, "SettingBushitu", kit::Navy.WithAlpha(0.9f)).Size(200, 36).At(0, 64);
    kit::Icon(*_settingBushituObj, "Icon", "home", 24, kit::Sun).Dock(Anchor::Left, {24, 24}, {24, 0});
    kit::Label(*_settingBushituObj, "Label", kit::Strong.In(kit::White), "部室に設定中").Fill({54, 0, 12, 0});

    // Has no caption of its own, since the tag, the partner's name and the arrow are placed on its
    // face instead.
    _partnerCharaSelectButton = kit::ToneButton(area, "ButtonPartner", "", kit::Tone::Paper)
                                    .Size(Width, 56)
                                    .At(0, 10)
                                    .OnClick({this, &ClubMemberScene::OnClickPartnerSelectButton});
    Node& face = kit::FaceOf(*_partnerCharaSelectButton);
    kit::Chip(face, "Tag", "パートナー", kit::Pink).Dock(Anchor::Left, {100, 26}, {14, 0});
    kit::Icon(face, "More", "chevron_right", 28, kit::Slate).Dock(Anchor::Right, {28, 28}, {8, 0});
    // The margins clear its neighbours: 14 + 100 for the tag with 4 to spare, and 8 + 28 for the
    // arrow.
    _partnerCharaNameText = kit::Label(face, "Partner", kit::Strong).Fill({118, 0, 36, 0}).Centered();
}

}  // namespace Orvane::Scene

namespace Orvane::View::Clubroom {

void PartnerSelectWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {920, 536}, "パートナー選択");
    _rows = kit::ScrollArea(dialog.content, "Candidates").Fill({0, 0, -12, 4})->Content();
    // Two cells of 432 and the space of 8 make a row 872 wide.
    _rows->Add<GridLayout>(GridOptions{.cellSize = {432, 96}, .spacing = {8, 8}, .columns = 2, .fitsHeight = true});
    kit::SecondaryButton(dialog.buttons, "ButtonPartnerBack", "戻る")
        .Size(184, 52)
        .OnClick({this, &PartnerSelectWindow::OnBackButton});
}

void PartnerSelectItem::Build(Node& root, Ref<PartnerSelectWindow> window) {
    _charaListView = std::move(window);
    kit::MakeCard(root);
    // The button is on the root, so the whole card reacts to a press.
    Place(root).With<Button>().OnClick({this, &PartnerSelectItem::OnCharaSelect});
    _charaImage = kit::Thumbnail(root, "Icon").Dock(Anchor::Left, {80, 80}, {8, 0});
    // Shares its centre with the thumbnail, 24 + 24 = 8 + 40, so that either can stand for the
    // candidate in the same spot.
    _nobodyMark = kit::Icon(root, "Nobody", "person_outline", 48, kit::Steel).Dock(Anchor::Left, {48, 48}, {24, 0});
    // In a cell 432 wide the margins leave 432 - 100 - 152 = 180, the width of both labels. The
    // right margin is what the points view takes, 60 + 92.
    const auto texts = kit::Column(root, "Texts", 0, Anchor::Left).Fill({100, 0, 152, 0});
    _charaNameText = kit::Label(texts, "Name", kit::Heading.Sized(22)).Size(180, 34);
    _needOrvaneText = kit::Label(texts, "Need", kit::Strong.Sized(14).In(kit::Coral)).Size(180, 44);
    _orvaneView = root.Create<PartnerStatusOrvaneView>("Orvane").Dock(Anchor::Right, {92, 64}, {60, 0});
    _charaIconImage = kit::Picture(root, "TargetIcon").Dock(Anchor::Right, {48, 48}, {8, 0});
}

void PartnerStatusOrvaneView::Build(Node& root) {
    // Put on the root so that the title, the heart and the value can fade as one.
    _group = Place(root).With<OpacityGroup>();
    _titleText = kit::Label(root, "Title", kit::Caption.Sized(14), _defaultTitleStr).FillTop(24, {0, 4}).Centered();
    kit::Icon(root, "Heart", "favorite", 20, kit::Pink).Box(4, 33, 20, 20);
    // Starts at 24, where the heart ends, and grows leftwards from the right edge.
    _valueText = kit::Label(root, "Value", kit::Strong.In(kit::Pink)).Fill({24, 26, 4, 4}).RightAligned();
}

}  // namespace Orvane::View::Clubroom
