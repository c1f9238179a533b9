/*
 * Builds the node trees of the room screen in code: the Build methods lay out cells, panels and
 * buttons and keep references to the parts that are filled later. RoomScene::Build joins them up,
 * first the world with its pictures, collider areas and lattice, then the interface canvas with a
 * camera of its own. The order follows what the parts need: the interior picker comes before the
 * RoomObjectManager that takes its preview, and the RoomView comes last and is given the rest.
 * Button handlers read _view when clicked, so they can be wired before it exists.
 */
#include "assets/pictures.h"
#include "config/layers.h"
#include "engine/widgets/pointer.h"
#include "features/room/object_adjustment_view.h"
#include "features/room/room_geometry.h"
#include "features/room/room_install_interior_controller.h"
#include "features/room/room_item_view.h"
#include "features/room/room_scene.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Room {
namespace {

namespace G = Geometry;
using Room::Object::RoomInteriorController;

// A cell of 96 by 132 holds a portrait 88 across, from 4 to 92 below the top, and a name in the
// lowest 32. MemberButton and the grid of RoomCharaSelectController share this size, so a change
// moves both.
constexpr Vec2 CellSize{96, 132};

// Furniture sorts at order 0 by its depth; the interior lies behind all of it.
constexpr int InteriorOrder = -3, WindowOrder = -2, BackdropOrder = -10;

// Makes one picture of the interior in world units. It does not block the pointer, so touches on
// the room pass through it, and it stays blank while it has no sprite.
Built<Image> WorldPicture(Node& parent, std::string name, Vec2 center, Vec2 size, int order) {
    Node& node = parent.AddChild(std::move(name));
    node.SetSize(size);
    node.SetLocalPosition({center, 0});
    auto& image = node.Add<Image>();
    image.SetSortingOrder(order);
    image.SetBlocksPointer(false);
    image.SetBlankWithoutSprite(true);
    return {image, node};
}

// An invisible polygon on one layer, which a physics query can find by that layer's mask. The node
// stays at its parent's origin, so the outline is in the parent's units.
void Area(Node& parent, std::string name, int layer, std::vector<Vec2> outline) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLayer(layer);
    node.Add<PolygonCollider2D>(std::move(outline));
}

// A band outside the edge from `from` to `to`, which runs anticlockwise round the area it borders.
void Band(Node& parent, std::string name, int layer, Vec2 from, Vec2 to) {
    // Turning the direction a quarter clockwise gives its right-hand side, which is outside when
    // the outline runs anticlockwise. From (0, 0) to (4, 0), along is (1, 0) and out is (0, -1)
    // times the band's width, so the band lies below an area that is above the edge. Swapping the
    // ends would lay it inside, and equal ends have no direction to normalize.
    const Vec2 along = glm::normalize(to - from), out = Vec2(along.y, -along.x) * G::Band;
    Area(parent, std::move(name), layer, {from, to, to + out, from + out});
}

// The floor's corners run anticlockwise from the front, and its four bands take the same edges in
// the same direction, which is what puts them outside it.
void Areas(Node& parent) {
    Node& areas = parent.AddChild("Areas");
    Area(areas, "Floor", Layer::CollectionRoomFloorArea, {G::Front, G::Right, G::Back, G::Left});
    Band(areas, "WallFrontRight", Layer::AnimationWall, G::Front, G::Right);
    Band(areas, "WallBackRight", Layer::AnimationWall, G::Right, G::Back);
    Band(areas, "WallBackLeft", Layer::AnimationWall, G::Back, G::Left);
    Band(areas, "WallFrontLeft", Layer::AnimationWall, G::Left, G::Front);
    // Each wall is one of the floor's two back edges joined to the same edge raised by G::Up. The
    // two have separate layers, so that a hit tells the right wall from the left.
    Area(areas, "WallRight", Layer::CollectionRoomWallAreaRight,
         {G::Back, G::Right, G::Right + G::Up, G::Back + G::Up});
    Area(areas, "WallLeft", Layer::CollectionRoomWallAreaLeft, {G::Left, G::Back, G::Back + G::Up, G::Left + G::Up});
    // These four follow the outer outline of both walls taken together: up the right side, along
    // the two tops and down the left side. The corner where the walls meet and their lower edges
    // get no such band, so a piece may cross from one wall to the other without touching this
    // layer.
    Band(areas, "OverRightSide", Layer::CollectionRoomWallAreaOver, G::Right, G::Right + G::Up);
    Band(areas, "OverRightTop", Layer::CollectionRoomWallAreaOver, G::Right + G::Up, G::Back + G::Up);
    Band(areas, "OverLeftTop", Layer::CollectionRoomWallAreaOver, G::Back + G::Up, G::Left + G::Up);
    Band(areas, "OverLeftSide", Layer::CollectionRoomWallAreaOver, G::Left + G::Up, G::Left);
}

// An empty node that serves as a position in the parent's units.
Ref<Node> Marker(Node& parent, std::string name, Vec2 at) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition({at, 0});
    return &node;
}

}  // namespace

Built<Button> RoomCharaSelectController::MemberButton(Node& parent, int charaId, const std::string& name) {
    const auto button = kit::PlainButton(parent, fmt::format("Chara{}", charaId)).Size(CellSize.x, CellSize.y);
    const auto well = kit::Box(button, "Well", kit::Ice, 16).Dock(Anchor::Top, {88, 88}, {0, 4});
    Core::Pictures::ShowCharaIcon(kit::Picture(well, "Icon").Fill(4), charaId);
    kit::Label(button, "Name", kit::Small.Bold(), name).FillBottom(32).Centered();
    // Covers the portrait but not the name, and starts hidden. Its text is a child and shows or
    // hides with it.
    const auto mark = kit::Box(well, "NoRoom", kit::Navy.WithAlpha(0.7f), 16).Fill().Hidden();
    kit::Label(mark, "Text", kit::Caption.In(kit::White).Bold(), "部屋なし").Fill().Centered();
    return button;
}

Built<Button> ObjectAdjustmentView::MoveButton(Node& parent, std::string name, std::string icon, Vec2 step) {
    const auto button = kit::IconButton(parent, std::move(name), std::move(icon), kit::Tone::Paper).Size(44, 44);
    auto& events = button->GetNode().Add<PointerEvents>();
    // Press and release are passed on separately instead of as a click, which lets the view act
    // for as long as the button is held. The step is copied into the handler, as the parameter is
    // gone by the time it runs.
    events.On(PointerAction::Down, {this, [this, step](const PointerEvent&) { OnDownButtonMove(step); }});
    events.On(PointerAction::Up, {this, [this](const PointerEvent&) { OnUpButtonMove(); }});
    return button;
}

void ObjectAdjustmentView::Build(Node& root) {
    Place(root).Dock(Anchor::Left, {280, 380}, {24, 30});
    const auto panel = kit::Panel(root, "Panel").Fill();
    _itemNameText = kit::Label(panel, "ItemName", kit::Strong).FillTop(32, {16, 12, 16, 0}).Centered();
    const auto count = kit::Row(panel, "Count", 6, Anchor::Center).FillTop(24, {16, 44, 16, 0});
    kit::Icon(count, "Icon", "chair", 18, kit::Slate).Size(20, 20);
    _objectNumInstallModeText = kit::Label(count, "Num", kit::Caption.Bold()).Size(80, 24);
    // One label serves both modes: whichever of the two references is written last decides what
    // shows.
    _objectNumEditModeText = _objectNumInstallModeText;

    const auto pad = kit::Group(panel, "Pad").Dock(Anchor::Top, {160, 152}, {0, 76});
    // Offsets are from the middle of the pad. The arrows, 44 across, reach in to 30 above and
    // below it and to 34 at the sides, and the turn button, 48 across, reaches out to 24, so gaps
    // of 6 and 10 remain. Up and right are the positive steps.
    MoveButton(pad, "ButtonMoveUp", "keyboard_arrow_up", {0, BUTTON_MOVE_VALUE}).At(0, 52);
    MoveButton(pad, "ButtonMoveDown", "keyboard_arrow_down", {0, -BUTTON_MOVE_VALUE}).At(0, -52);
    MoveButton(pad, "ButtonMoveLeft", "keyboard_arrow_left", {-BUTTON_MOVE_VALUE, 0}).At(-56, 0);
    MoveButton(pad, "ButtonMoveRight", "keyboard_arrow_right", {BUTTON_MOVE_VALUE, 0}).At(56, 0);
    _turnButton = kit::IconButton(pad, "ButtonTurn", "flip", kit::Tone::Sky)
                      .Size(48, 48)
                      .OnClick({this, &ObjectAdjustmentView::OnButtonTurn});

    // The group is 280 - 12 - 12 = 256 wide, which gives two columns of 124 with 8 between them.
    // Rows of 44 start at 0, 52 and 104 and make up the height of 148.
    const auto buttons = kit::Group(panel, "Buttons").FillBottom(148, {12, 0, 12, 12});
    // The handlers look into _actions at the click and copy nothing from it here, so actions given
    // after Build still apply.
    _installButton =
        kit::PrimaryButton(buttons, "ButtonInstall", "設置").Box(0, 0, 124, 44).OnClick({this, [this] {
                                                                                             _actions.install();
                                                                                         }});
    _installAndItemButton = kit::SecondaryButton(buttons, "ButtonInstallAndItem", "続けて置く")
                                .Box(132, 0, 124, 44)
                                .OnClick({this, [this] { _actions.installAndItem(); }});
    kit::ToneButton(buttons, "ButtonDelete", "しまう", kit::Tone::Coral)
        .Box(0, 52, 124, 44)
        .OnClick({this, [this] { _actions.remove(); }});
    _cancelButton =
        kit::SecondaryButton(buttons, "ButtonCancel", "戻す").Box(132, 52, 124, 44).OnClick({this, [this] {
                                                                                                 _actions.cancel();
                                                                                             }});
    _upAreaEditButton = kit::ToneButton(buttons, "ButtonUpAreaEdit", "上に置く", kit::Tone::Sun)
                            .Box(0, 104, 256, 44)
                            .OnClick({this, [this] { _actions.upAreaEdit(); }});
}

void RoomObjectDetailsView::Build(Node& root) {
    // The root covers the whole canvas because the photo view below fills it; the details
    // themselves take only the panel at the bottom left.
    Place(root).Fill();
    const auto panel = kit::Panel(root, "Panel").Dock(Anchor::BottomLeft, {320, 236}, {24, kit::FooterHeight + 16});
    _itemNameText = kit::Label(panel, "ItemName", kit::Strong).FillTop(32, {16, 12, 16, 0});
    _itemDescriptionText = kit::Paragraph(panel, "Description", kit::Small.In(kit::Slate)).FillTop(52, {16, 46, 16, 0});
    const auto counts = kit::Row(panel, "Counts", 8).FillTop(56, {16, 104, 16, 0});
    // Makes one captioned well and returns its number label for the caller to keep. Three wells of
    // 88 with two gaps of 8 need 280 of the 288 between the panel's margins.
    const auto count = [&](std::string name, std::string caption) {
        const auto well = kit::Box(counts, name, kit::Ice, 10).Size(88, 56);
        kit::Label(well, "Caption", kit::Caption, std::move(caption)).FillTop(22, {0, 4, 0, 0}).Centered();
        return kit::Label(well, "Num", kit::Strong.Sized(18)).FillBottom(28, {0, 0, 0, 4}).Centered();
    };
    // Num is the total owned and UseNum the placed units; HaveNum, despite its name, is what lies
    // in the storeroom.
    _itemNumText = count("Num", "所持");
    _itemUseNumText = count("UseNum", "使用中");
    _itemHaveNumText = count("HaveNum", "倉庫");
    _cgDisplayButton = kit::ToneButton(panel, "ButtonCgDisplay", "写真を見る", kit::Tone::Sun, "photo")
                           .Dock(Anchor::Bottom, {200, 44}, {0, 12})
                           .OnClick({this, [this] { _onCgDisplay(); }})
                           .Hidden();

    // Hidden until a photo is shown. The scrim comes first in the group, so the picture and the
    // closing button are added over it.
    _cgGroupObj = kit::Group(root, "Cg").Fill().Hidden();
    kit::Scrim(*_cgGroupObj);
    _cgImage = kit::Picture(*_cgGroupObj, "CgImage").Dock(Anchor::Center, {768, 432}, {0, 24});
    kit::SecondaryButton(*_cgGroupObj, "ButtonCgClose", "閉じる")
        .Dock(Anchor::Bottom, {200, 52}, {0, kit::FooterHeight + 8})
        .OnClick({this, [this] { _onCgDisplay(); }});
}

void RoomItemListLayoutView::Build(Node& root) {
    kit::MakeCard(root);
    Place(root).Size(120, 148);
    // CellAt searches this layer with a point query, so the layer and the collider have to be on
    // the same node. SetOverlay later turns the collider on and off.
    root.SetLayer(Layer::Item);
    _collider = &root.Add<BoxCollider2D>();
    _itemImage = kit::Picture(root, "ItemImage").Dock(Anchor::Top, {100, 76}, {0, 8});
    _itemImage->SetFit(Image::Fit::Contain);
    _charaIconImage = kit::Thumbnail(root, "CharaIcon").Dock(Anchor::TopRight, {30, 30}, {4, 4}).Hidden();
    // The bottom margin of 34 is the count's margin of 6 plus its height of 28, so the name rests
    // right on the count.
    _nameText = kit::FittedLabel(root, "Name", kit::Caption.Bold()).FillBottom(24, {6, 0, 6, 34}).Centered();
    _valueText = kit::Label(root, "Value", kit::Small.Bold().In(kit::Sky)).FillBottom(28, {0, 0, 0, 6}).Centered();
    _overlay = kit::Box(root, "Overlay", kit::Navy.WithAlpha(0.5f), 14).Fill().Hidden();
}

void RoomItemView::Build(Node& root) {
    // It waits below its place, which it rises to as it opens.
    constexpr float Rise = 220;
    // Rise must equal the sum of the steps in FadeInWindow, 90 + 80 + 50 + 0 = 220, for the window
    // to end 8 above the footer. While it waits, its top is at 204 + 8 - 220 = -8 from the
    // footer's upper edge, which is just under it.
    Place(root).Dock(Anchor::Bottom, {1000, 204}, {0, kit::FooterHeight + 8 - Rise});
    _group = &root.Add<OpacityGroup>();
    // DisplayWindow takes an alpha of 0 as closed and starts the fade only then, so the first
    // opening depends on this.
    _group->SetAlpha(0);
    const auto panel = kit::Panel(root, "Panel").Fill();
    kit::SectionTitle(panel, "Title", "倉庫の家具　長押しで取り出せます").FillTop(36, {16, 8, 160, 0});
    // The title's right margin of 160 leaves room for this button, which is 120 wide and 12 from
    // the edge.
    kit::SecondaryButton(panel, "ButtonItemClose", "閉じる")
        .Dock(Anchor::TopRight, {120, 44}, {12, 4})
        .OnClick({this, [this] { _onClose(); }});
    const auto list = kit::ScrollList(panel, "List", Horizontal, 8).Fill({12, 48, 12, 4});
    // BuildList creates its cells in this node, not in the list itself, so that they scroll and
    // are set 8 apart.
    _content = &list->Content();
}

void RoomInteriorItemView::Build(Node& root) {
    kit::MakeCard(root);
    _button = root.Add<Button>();
    // Unlike the furniture cells, which are found by their collider, these take a tap through a
    // button.
    _button->OnClick().Add({this, &RoomInteriorItemView::OnClickButton});
    kit::Icon(root, "Mark", "texture", 40, kit::Sky).Dock(Anchor::Top, {48, 48}, {0, 14});
    _charaIconImage = kit::Thumbnail(root, "CharaIcon").Dock(Anchor::TopRight, {30, 30}, {4, 4}).Hidden();
    _nameText = kit::FittedLabel(root, "Name", kit::Caption.Bold()).FillBottom(24, {6, 0, 6, 36}).Centered();
    _haveNumText = kit::Label(root, "HaveNum", kit::Small.Bold().In(kit::Sky)).FillBottom(28, {0, 0, 0, 8}).Centered();
    // PassThrough lets a tap on a darkened cell reach the button beneath, so the shade alone does
    // not stop a choice; OnClickButton still runs.
    _canNotSelectObject = kit::Box(root, "CanNotSelect", kit::Navy.WithAlpha(0.5f), 14).Fill().PassThrough().Hidden();
    _selectCheckImageObj = kit::Highlight(root, "SelectCheck");
    kit::Icon(*_selectCheckImageObj, "Check", "check_circle", 28, kit::Grass).Dock(Anchor::TopLeft, {30, 30}, {4, 4});
    // The highlight is also the cell's state: IsSelect reads whether it is active, so it has to
    // start switched off.
    _selectCheckImageObj->SetActive(false);
}

void RoomInteriorItemListView::Build(Node& root) {
    // The scroll manager is given the cell type and makes the cells from it, so none are created
    // here. Their height of 132 fits the 140 that BuildInteriorPicker allows the list.
    _scrollManager = ScrollManager::Create(root, "List",
                                           {.cellSize = {120, 132},
                                            .direction = ScrollManager::Direction::Horizontal,
                                            .spacingLeftTop = 0,
                                            .spacingRightBottom = 8},
                                           ScrollManager::CellOf<RoomInteriorItemView>())
                         .Fill();
}

void RoomCharaSelectController::Build(Node& root) {
    Place(root).Fill({24, kit::HeaderHeight + 12, 24, kit::FooterHeight + 12});
    const auto panel = kit::Panel(root, "Panel").Fill();
    kit::SectionTitle(panel, "Title", "部屋を見る部員を選んでください").FillTop(40, {20, 14, 20, 0});
    // Nine columns of 96 with eight gaps of 8 come to 928 across. The grid is left empty here.
    _content =
        kit::Grid(panel, "Members", {.cellSize = CellSize, .spacing = {8, 16}, .columns = 9, .alignment = Anchor::Top})
            .Fill({16, 70, 16, 16});
}

}  // namespace Orvane::View::Room

namespace Orvane::Scene {

using namespace View::Room;

// Builds the hidden panel and returns the controller that sits on its node. The controller gets
// its parts from SetParts only at the end, so nothing before that may call into it.
Ref<RoomInstallInteriorController> RoomScene::BuildInteriorPicker(Node& canvas) {
    namespace G = Geometry;
    const auto picker =
        kit::Panel(canvas, "InteriorPicker").Dock(Anchor::Bottom, {1000, 270}, {0, kit::FooterHeight + 8}).Hidden();
    auto& controller = picker->GetNode().Add<RoomInstallInteriorController>();

    // The room in small: its pictures where the room has them, twenty points to a unit.
    constexpr float Scale = 20;
    const auto well = kit::Well(picker, "Preview").Box(12, 12, 260, 246);
    const auto picture = [&](std::string name, Vec2 center, Vec2 size) {
        // Takes centre and size in the room's units and scales both: the window at (-3.2, 1.4),
        // 2.4 by 2.8 units, lands at (-64, 28) from the middle of the well and measures 48 by 56
        // points.
        const auto image = kit::Picture(well, std::move(name)).Dock(Anchor::Center, size * Scale, center * Scale);
        image->SetBlankWithoutSprite(true);
        return image;
    };
    // The walls span from the height of the floor's left corner to the top of the back corner, and
    // the centre is the middle of that span. These three rectangles repeat those of
    // RoomScene::Build and have to change with them, or the preview no longer matches the room.
    const auto wall = picture("Wall", {0, (G::Left.y + G::Back.y + G::WallHeight) / 2},
                              {G::Right.x - G::Left.x, G::Back.y + G::WallHeight - G::Left.y});
    const auto floor =
        picture("Floor", {0, (G::Front.y + G::Back.y) / 2}, {G::Right.x - G::Left.x, G::Back.y - G::Front.y});
    const auto window = picture("Window", {-3.2f, 1.4f}, {2.4f, 2.8f});
    // The same controller class as the room's, working on the small pictures. This one also gets a
    // frame for each part, to mark the one being chosen.
    const Ref<View::Room::Object::RoomInteriorController> preview =
        &well->GetNode().Add<View::Room::Object::RoomInteriorController>(
            View::Room::Object::RoomInteriorController::Parts{
                .floor = floor,
                .wall = wall,
                .window = window,
                .selectFloor = kit::Highlight(floor, "Select").Hidden(),
                .selectWall = kit::Highlight(wall, "Select").Hidden(),
                .selectWindow = kit::Highlight(window, "Select").Hidden()});

    const auto tabs = kit::Row(picker, "Tabs", 8).Box(288, 12, 388, 44);
    auto& group = tabs->GetNode().Add<ToggleGroup>();
    const auto floorTab = kit::Tab(tabs, "TabFloor", "床", group);
    // Switched on before the listeners are added: a change event after that would call
    // OnSelectFloor on a controller that has no parts yet.
    floorTab->SetOn(true);
    const auto tab = [&](Ref<Toggle> toggle, void (RoomInstallInteriorController::*select)()) {
        // Changing tabs turns one toggle off and another on, and only the latter selects. The
        // method pointer is copied because the handler outlives this call, while controller refers
        // to the component on the picker and not to a local.
        toggle->OnValueChanged().Add({&controller, [&controller, select](bool isOn) {
                                          if (isOn) (controller.*select)();
                                      }});
    };
    tab(floorTab, &RoomInstallInteriorController::OnSelectFloor);
    tab(kit::Tab(tabs, "TabWall", "壁紙", group), &RoomInstallInteriorController::OnSelectWall);
    tab(kit::Tab(tabs, "TabWindow", "窓", group), &RoomInstallInteriorController::OnSelectWindow);
    // Starts with the floor's name, to agree with the tab that is on.
    const auto title =
        kit::Label(picker, "ListTitle", kit::Strong, Master::INSTALL_TYPEExt::DisplayName(Master::INSTALL_TYPE::FLOOR))
            .Box(696, 12, 292, 44)
            .RightAligned();

    const auto list = picker->GetNode().Create<RoomInteriorItemListView>("ItemList").Box(288, 64, 700, 140);
    // Cancel and decide report to the room's view, not to the controller, and _view is read at the
    // click because it is not made yet when this runs.
    kit::SecondaryButton(picker, "ButtonInteriorCancel", "キャンセル")
        .Box(652, 214, 160, 44)
        .OnClick({this, [this] { _view->OnInstallInteriorItemCancel(); }});
    const auto decide = kit::PrimaryButton(picker, "ButtonInteriorDecide", "決定")
                            .Box(828, 214, 160, 44)
                            .OnClick({this, [this] { _view->OnInstallInteriorItemEnd(); }});
#ifndef NDEBUG
    // For testers: one more of the first floor and of the second wallpaper.
    kit::ToneButton(picker, "ButtonDebugAddFloor", "床+1", kit::Tone::Paper)
        .Box(288, 214, 112, 44)
        .OnClick({&*list, &RoomInteriorItemListView::OnDebugAddFloorItem});
    kit::ToneButton(picker, "ButtonDebugAddWall", "壁紙+1", kit::Tone::Paper)
        .Box(408, 214, 112, 44)
        .OnClick({&*list, &RoomInteriorItemListView::OnDebugAddWallItem});
#endif
    // Comes after the tabs, list and buttons, since it hands over references to them.
    controller.SetParts(
        {.itemListView = list, .interiorController = preview, .listTitleText = title, .decideButton = decide});
    return &controller;
}

void RoomScene::Build(Node& root) {
    namespace G = Geometry;
    Node& world = root.AddChild("World");

    // A canvas seen by the main camera at order -10, so it lies behind the interior at -3 and the
    // window at -2.
    const auto backdrop = Canvas::Create(world, "Backdrop", BackdropOrder);
    backdrop->SetCamera(&Camera::Main());
    _bgImage = kit::Backdrop(backdrop);
    _bgImage->SetBlocksPointer(false);

    Node& interior = world.AddChild("Interior");
    // The select frames are left empty here, as they are given only to the picker's preview.
    RoomInteriorController::Parts parts{
        .floor = WorldPicture(interior, "Floor", {0, (G::Front.y + G::Back.y) / 2},
                              {G::Right.x - G::Left.x, G::Back.y - G::Front.y}, InteriorOrder),
        .wall = WorldPicture(interior, "Wall", {0, (G::Left.y + G::Back.y + G::WallHeight) / 2},
                             {G::Right.x - G::Left.x, G::Back.y + G::WallHeight - G::Left.y}, InteriorOrder),
        .window = WorldPicture(interior, "Window", {-3.2f, 1.4f}, {2.4f, 2.8f}, WindowOrder),
    };
    const auto interiorController = &interior.Add<RoomInteriorController>(parts);
    Areas(world);

    Node& lattice = world.AddChild("Lattice");
    // The markers stand on the four corners of the floor. T3 is not passed on; the constructor
    // gets the left, back and right ones, in that order.
    Marker(lattice, "T3", G::Front);
    const auto spaceData = &lattice.Add<RoomSpaceDataManager>(
        Marker(lattice, "T1", G::Left), Marker(lattice, "T2", G::Back), Marker(lattice, "T4", G::Right));

    Node& uiCameraNode = root.AddChild("UiCamera");
    // The interface has its own camera: depth 1 draws it after cameras of lower depth, and an
    // empty mask keeps world objects out of its picture, leaving the canvas bound to it below.
    _uiCamera = &uiCameraNode.Add<Camera>();
    _uiCamera->SetDepth(1);
    _uiCamera->SetMask(0);

    Node& canvas = Canvas::Create(root, "Ui");
    canvas.Get<Canvas>().SetCamera(_uiCamera);
    _frame = View::ScreenFrame::Create(
        canvas, {.title = "ルーム", .onBack = {this, &RoomScene::OnClickBack}, .hasCP = true, .hasSStar = true});

    const auto info =
        kit::DarkPanel(canvas, "InstallInfo").Dock(Anchor::Top, {360, 96}, {0, kit::HeaderHeight + 16}).Hidden();
    // Both texts fill the same panel and would overlap, so one at a time is meant to show. The
    // refusal has no wording yet; the approval's is fixed.
    const auto ng = kit::Paragraph(info, "Ng", kit::Strong.In(kit::Coral.WithAlpha(1)).Sized(18)).Fill(8).Centered();
    const auto ok = kit::Label(info, "Ok", kit::Heading.In(kit::White), "設置できます").Fill(8).Centered();
    const auto installInfo = &info->GetNode().Add<SelectObjectInstallInfo>(ng, ok);

    // Made before the manager, whose links take the preview from it. The adjustment view comes
    // first for the same reason.
    const auto installInterior = BuildInteriorPicker(canvas);
    const Ref<ObjectAdjustmentView> adjustment = canvas.Create<ObjectAdjustmentView>("AdjustmentView");
    adjustment->GetNode().SetActive(false);
    Node& managerNode = world.AddChild("ObjectManager");
    const auto manager = &managerNode.Add<RoomObjectManager>(
        RoomObjectManager::Links{.installInfo = installInfo,
                                 .interiorController = interiorController,
                                 .interiorControllerPreview = installInterior->Preview(),
                                 .spaceDataManager = spaceData,
                                 .adjustmentView = adjustment});
    manager->SetOnSaved({this, &RoomScene::UpdateRoomLoad});

    // The members' own units are hundredths of the room's.
    Node& figures = world.AddChild("Figures");
    figures.SetLocalScale({SdCharaView::LocalUnit, SdCharaView::LocalUnit, 1});
    _ownerSdCharaView = figures.Create<SdCharaView>("OwnerFigure");
    _customerSdCharaView = figures.Create<SdCharaView>("CustomerFigure");
    _ownerSdCharaView->GetNode().SetActive(false);
    _customerSdCharaView->GetNode().SetActive(false);
    // Placed under the world and not under Figures, so that the scale of the figures does not
    // shrink the bubble.
    _sdCharaSerifView = world.Create<View::SdCharaRoom::SdCharaSerifView>("SerifBubble");

    // The choice of a member is left showing, while the normal and the edit view start hidden.
    const auto select = canvas.Create<RoomCharaSelectController>("CharaSelect");
    const auto normal = kit::Group(canvas, "NormalView").Fill().Hidden();
    const auto plate = kit::Pill(normal, "NamePlate", kit::Navy.WithAlpha(0.85f))
                           .Dock(Anchor::TopLeft, {300, 48}, {24, kit::HeaderHeight + 16});
    const auto roomName = kit::Label(plate, "RoomName", kit::Strong.In(kit::White)).Fill({20, 0, 20, 0}).Centered();
    kit::SecondaryButton(normal, "ButtonCharaSelect", "部員を選ぶ")
        .Dock(Anchor::BottomRight, {200, 56}, {24, kit::FooterHeight + 16})
        .OnClick({this, [this] { _view->OnClickCharaSelect(); }});

    // The right offset of 240 is 24 + 200 + 16: the margin and width of the button beside it and
    // the gap between them.
    kit::PrimaryButton(normal, "ButtonEdit", "模様替え")
        .Dock(Anchor::BottomRight, {200, 56}, {240, kit::FooterHeight + 16})
        .OnClick({this, [this] { _view->OnEditModeButton(); }});

    const auto edit = kit::Group(canvas, "EditView").Fill().Hidden();
    // The bar's 1000 units are filled from both ends. From the left the buttons take 16 to 176,
    // 184 to 332, 340 to 488 and 496 to 628; from the right 816 to 984 and 636 to 804. Only 8
    // remain where the two sides meet, so a wider button means moving others.
    const auto bar = kit::DarkPanel(edit, "Bar").Dock(Anchor::Bottom, {1000, 72}, {0, kit::FooterHeight + 8});
    const auto editGroup = kit::Group(bar, "EditGroup").Fill();
    kit::PrimaryButton(editGroup, "ButtonSave", "保存")
        .Dock(Anchor::Right, {168, 52}, {16, 0})
        .OnClick({this, [this] { _view->OnEditSaveButton(); }});
    kit::SecondaryButton(editGroup, "ButtonEditCancel", "やめる")
        .Dock(Anchor::Right, {168, 52}, {196, 0})
        .OnClick({this, [this] { _view->OnEditCancelButton(); }});
    kit::ToneButton(editGroup, "ButtonDeleteAll", "全部しまう", kit::Tone::Coral)
        .Dock(Anchor::Left, {160, 52}, {16, 0})
        .OnClick({this, [this] { _view->OnDeleteAllButton(); }});
    kit::ToneButton(editGroup, "ButtonItemFloor", "床の家具", kit::Tone::Grass, "chair")
        .Dock(Anchor::Left, {148, 52}, {184, 0})
        .OnClick({this, [this] { _view->OnDisplayItemWindowFloor(); }});
    kit::ToneButton(editGroup, "ButtonItemWall", "壁の家具", kit::Tone::Sky, "wallpaper")
        .Dock(Anchor::Left, {148, 52}, {340, 0})
        .OnClick({this, [this] { _view->OnDisplayItemWindowWall(); }});
    kit::ToneButton(editGroup, "ButtonInterior", "内装", kit::Tone::Sun, "format_paint")
        .Dock(Anchor::Left, {132, 52}, {496, 0})
        .OnClick({this, [this] { _view->OnInstallInteriorItemOpen(); }});
    // Fills the same bar as EditGroup and starts hidden, since the two would overlap.
    const auto upAreaGroup = kit::Group(bar, "UpAreaGroup").Fill().Hidden();
    kit::Label(upAreaGroup, "Hint", kit::Strong.In(kit::White), "家具の上に置くものを選んでください")
        .Dock(Anchor::Left, {400, 52}, {24, 0});
    // Opens the same floor list as the button of the edit bar. That a picked piece goes onto other
    // furniture is settled in CreateObject, which asks the manager's IsUpAreaEdit.
    kit::ToneButton(upAreaGroup, "ButtonUpAreaItem", "上に置く家具", kit::Tone::Grass, "chair")
        .Dock(Anchor::Right, {200, 52}, {196, 0})
        .OnClick({this, [this] { _view->OnDisplayItemWindowFloor(); }});
    kit::SecondaryButton(upAreaGroup, "ButtonEndUpAreaEdit", "終わる")
        .Dock(Anchor::Right, {168, 52}, {16, 0})
        .OnClick({this, [this] { _view->OnButtonEndUpAreaEdit(); }});

    const Ref<RoomObjectDetailsView> details = canvas.Create<RoomObjectDetailsView>("ObjectDetails");
    details->GetNode().SetActive(false);
    // The details view has one callback for both opening and closing the photo, so the mode at the
    // click decides: in Mode::Cg it closes, otherwise it opens.
    details->SetOnCgDisplay({this, [this] {
                                 _view->GetMode() == Mode::Cg ? _view->OnObjectDetailsCgCloase()
                                                              : _view->OnObjectDetailsCgDisplay();
                             }});
    const Ref<RoomItemView> items = canvas.Create<RoomItemView>("ItemView");
    items->GetNode().SetActive(false);
    items->SetOnClose({this, [this] { _view->OnHideItemWindow(); }});
    // The carrier stands in the world and not in the item window, so that hiding the window, which
    // switches its node off, leaves a carry running.
    Node& carrierNode = world.AddChild("SelectItem");
    items->SetCarrier(&carrierNode.Add<RoomSelectItemView>(manager));
    const auto alert = View::PopUpWindow::Create(canvas);
    Node& areatParent = canvas.AddChild("AreatParent");
    // Made last, because SetParts takes references to what was built above. The handlers that call
    // through _view depend on this line having run before the first click.
    _view = &root.AddChild("View")->Add<RoomView>();
    _view->SetParts({.manager = manager,
                     .charaSelect = select,
                     .charaSelectView = &select->GetNode(),
                     .normalView = normal,
                     .editView = edit,
                     .editBar = bar,
                     .editGroup = editGroup,
                     .upAreaGroup = upAreaGroup,
                     .roomName = roomName,
                     .adjustmentView = adjustment,
                     .alert = alert,
                     .details = details,
                     .items = items,
                     .areatParent = &areatParent,
                     .installInterior = installInterior});
}

}  // namespace Orvane::Scene
