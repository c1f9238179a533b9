/*
 * Builds the node trees of the gift window, the count pop-up and the partner list. Each Build
 * places its root, creates the widgets and keeps in fields those that are used later. Positions in
 * the pop-up derive from a few shared widths, so the figure, the count controls and the status
 * panels shift together when one width changes. Where a class has a closing set-up call (Init,
 * Setup or Show), it stands at the end of Build, after the fields are filled. The windows start
 * hidden, transparent or below the screen, and other code brings them up.
 */
#include "config/layers.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/little_present/practice_select_item_view.h"
#include "features/practice/member_lists/practice_chara_list_view.h"
#include "features/practice/results/practice_status_view.h"
#include "features/sdchara/sd_chara_pop_up_view.h"
#include "kit/kit.h"
#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice::LittlePresent {
namespace {

constexpr Vec2 CellSize{248, 104}, WindowSize{1000, 136}, PopUpSize{1000, 420};
// The receiver stands at the window's left, the count is chosen in its middle, and the members' parameters show at its
// right: the receiver's, and the partner's beside them.
constexpr float Side = 150, Middle = 460, PanelScale = 0.54f;
constexpr Vec2 PanelFullSize{312, 456}, PanelSize = PanelFullSize * PanelScale;

// The box that, scaled about its middle, shows the panel at this corner.
Rect PanelBox(Vec2 corner) {
    // The box is given at full size and the scaling then draws it in toward its middle. For the
    // corner (646, 60) the middle is (730.24, 183.12) and the full box starts at (574.24, -44.88);
    // the negative top is expected, since the drawn panel still begins at 60.
    const Vec2 middle = corner + PanelSize / 2.0f;
    return {middle - PanelFullSize / 2.0f, middle + PanelFullSize / 2.0f};
}
// The window waits this far below the screen, and rests 220 higher.
constexpr float WindowHiddenY = -288 + kit::FooterHeight + WindowSize.y / 2 + 8 - 220;

}  // namespace

void PracticeItemListLayoutView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    root.SetLayer(Layer::Item);
    kit::Card(root, "Card").Fill();
    _itemImage = kit::Picture(root, "ItemImage").Box(8, 12, 80, 80);
    // A long name shrinks to stay on its line inside the cell.
    _nameText = kit::Label(root, "Name", kit::Strong.Sized(17)).Box(96, 10, 144, 28);
    // The style is edited as a copy, so the changes take hold only through SetStyle.
    TextStyle nameStyle = _nameText->Style();
    nameStyle.wrap = false;
    nameStyle.minSize = 11;
    _nameText->SetStyle(nameStyle);
    _valueText = kit::Label(root, "Value", kit::Body).Box(96, 40, 80, 28);
    _favoriteIconImage = kit::Thumbnail(root, "FavoriteIcon", 16).Box(196, 40, 40, 40);
    _oneOnlyText = kit::Chip(root, "OneOnly", "ひとり専用", kit::Coral).Box(96, 72, 96, 24);
    _collider = root.Add<BoxCollider2D>();
    // The cell's collider starts disabled and stays so until other code enables it.
    _collider->SetEnabled(false);
    Init();
}

void PracticeItemListView::Build(Node& root, Ref<PracticeSelectItemView> selectItemView) {
    Place(root).Fill();
    const auto list = kit::ScrollList(root, "Items", Horizontal, 12).Fill({12, 8, 12, 8});
    // Only this first cell is built here. It is given the select-item view before it joins
    // _layoutViewList, the same view that the window's Build received.
    const auto cell = list->Content().Create<PracticeItemListLayoutView>("Cell");
    cell->SetSelectItemView(std::move(selectItemView));
    _layoutViewList.emplace_back(cell);
}

// The top edge after the window has risen by 220: its centre plus half its height. The 220 has to
// match the one inside WindowHiddenY; the two cancel out and leave FooterHeight - 144.
float PracticeLittlePresentView::RestingTop() { return WindowHiddenY + 220 + WindowSize.y / 2; }

void PracticeLittlePresentView::Build(Node& root, Ref<PracticeSelectItemView> selectItemView) {
    Place(root).Size(WindowSize.x, WindowSize.y).At(0, WindowHiddenY);
    _group = root.Add<OpacityGroup>();
    kit::Panel(root, "Window").Fill();
    _itemListView = root.Create<PracticeItemListView>("ItemList", selectItemView).Fill();
    // Besides waiting below the screen, the window starts transparent and takes no input, so
    // showing it means changing its position, alpha and interactable flag.
    _group->SetAlpha(0);
    _group->SetInteractable(false);
}

void PracticeSelectItemView::Build(Node& root, Scene::PracticeScene* scene,
                                   Ref<PracticeItemNumSelectPopupController> popup) {
    Place(root).Size(96, 96);
    _practiceScene = scene;
    _itemNumSelectPopupController = std::move(popup);
    _selectItemImage = kit::Picture(root, "SelectItem").Fill().PassThrough();
    root.SetActive(false);
}

void PlacticeLittlePresentResultParamView::Build(Node& root) {
    Place(root).Size(10, 10);
    // The five result labels differ only in name. They are larger than the 10 x 10 root, which
    // serves as an anchor point, and each starts hidden.
    const auto label = [&](const char* name) {
        return kit::Label(root, name, kit::Heading.Outlined(kit::Sun, kit::Navy)).Size(220, 64).Centered().Hidden();
    };
    _resultParamOrvaneText = label("Orvane");
    _resultParamShootText = label("Shoot");
    _resultParamDribbleText = label("Dribble");
    _resultParamPassText = label("Pass");
    _resultParamDefenseText = label("Defense");
}

void PracticeItemNumSelectPopupController::Build(Node& root, Scene::PracticeScene* scene) {
    Place(root).Fill();
    _practiceScene = scene;
    _overlay = kit::Scrim(root, "Overlay").Fill();
    const auto window = kit::Panel(root, "Window").Size(PopUpSize.x, PopUpSize.y);
    _windowRect = window;
    // The group sits on the root, so the overlay, the window and the partner list fade as one,
    // while Scale resizes only _windowRect.
    _group = root.Add<OpacityGroup>();
    kit::SectionTitle(window, "Title", "差し入れ").Box(24, 16, 300, 32);
    kit::Well(window, "Stage").Box(24, 60, Side - 12, 240);
    // The figure's view takes the same box as the well behind it, and its size is also passed to
    // the constructor; change all three together.
    _sdCharaOnePersonPopUpView = window->GetNode()
                                     .Create<SdChara::SdCharaPopUpView>("SdCharaOnePersonPopUp", Vec2(Side - 12, 240))
                                     .Box(24, 60, Side - 12, 240);
    // These are the edges of the middle column, 174 and 634. Everything about the item and its
    // count is placed from them.
    constexpr float Left = Side + 24, Right = Side + 24 + Middle;
    _itemImage = kit::Picture(window, "ItemImage").Box(Left, 64, 96, 96);
    _itemNameText = kit::Label(window, "ItemName", kit::Heading).Box(Left + 108, 68, 224, 36);
    _itemHaveNumText = kit::Label(window, "HaveNum", kit::Body).Box(Left + 108, 108, 224, 30);
    _twoPersonText = kit::Label(window, "TwoPerson", kit::Body.In(kit::Sky)).Box(Left + 108, 140, 224, 30);
    _showCharaListButton = kit::ToneButton(window, "ButtonShowCharaList", "二人に渡す", kit::Tone::Sky, "group_add")
                               .Box(Right - 172, 16, 172, 44)
                               .OnClick({this, &PracticeItemNumSelectPopupController::OnShowCharaList});
    // At 0.6 the 160 square is drawn 96 wide about its middle, from x 538 to 634, so it ends flush
    // with Right.
    _orvaneView =
        window->GetNode().Create<PracticeStatusOrvaneView>("Orvane").Box(Right - 128, 70, 160, 160).Scaled(0.6f);

    kit::Label(window, "Caption", kit::Body, "渡す数").Box(Left + 8, 208, 100, 30);
    _handOverNumText = kit::Label(window, "HandOverNum", kit::Heading).Box(Right - 88, 204, 80, 36).Centered();
    kit::IconButton(window, "ButtonValueDown", "remove")
        .Box(Left + 8, 248, 48, 48)
        .OnClick({this, &PracticeItemNumSelectPopupController::OnPointerDownValueDown});
    // The slider runs from 246 to 554, between the minus button, which ends at 230, and the plus
    // button, which starts at 578. Its handler also hears changes made from code, hence the null
    // check on _itemData there.
    _valueSlider = kit::SliderBar(window, "ValueSlider").Box(Left + 72, 250, Middle - 152, 44);
    _valueSlider->OnValueChanged().Add({this, &PracticeItemNumSelectPopupController::OnValueChanged});
    kit::IconButton(window, "ButtonValueUp", "add")
        .Box(Right - 56, 248, 48, 48)
        .OnClick({this, &PracticeItemNumSelectPopupController::OnPointerDownValueUp});

    // The two buttons stand 16 to either side of the column's middle at x 404: this one ends at
    // 388 and the next starts at 420.
    _cancelButton = kit::SecondaryButton(window, "ButtonCancel", "キャンセル")
                        .Box(Left + Middle / 2 - 196, PopUpSize.y - 76, 180, 52)
                        .OnClick({this, &PracticeItemNumSelectPopupController::OnClickCancel});
    _littlePresentButton = kit::PrimaryButton(window, "ButtonLittlePresent", "渡す")
                               .Box(Left + Middle / 2 + 16, PopUpSize.y - 76, 180, 52)
                               .OnClick({this, &PracticeItemNumSelectPopupController::OnClickLittlePresent});
    constexpr float PanelTop = 60, PanelGap = 12;
    // PanelBox turns each wanted corner into the full-size box that Box expects. The second corner
    // is one drawn panel width and the gap further right, at x 826.48.
    const Rect one = PanelBox({Right + 12, PanelTop}), two = PanelBox({Right + 12 + PanelSize.x + PanelGap, PanelTop});
    _sdCharaOnePersonStatusView = window->GetNode()
                                      .Create<PracticeStatusView>("OnePersonStatus", false)
                                      .Box(one.min.x, one.min.y, PanelFullSize.x, PanelFullSize.y)
                                      .Scaled(PanelScale);
    // The partner's panel stays hidden until UpdateSelectable finds a partner chosen.
    _sdCharaaTwoPersonStatusView = window->GetNode()
                                       .Create<PracticeStatusView>("TwoPersonStatus", false)
                                       .Box(two.min.x, two.min.y, PanelFullSize.x, PanelFullSize.y)
                                       .Scaled(PanelScale)
                                       .Hidden();
    // The partner list fills the whole pop-up, not just the window, and is added after it. Setup
    // must follow, because it uses this list and the texts above and then deactivates the node.
    _charaListView = root.Create<PracticeCharaListView>("CharaList").Fill();
    Setup();
}

}  // namespace Orvane::View::Practice::LittlePresent

namespace Orvane::View::Practice {
namespace {

constexpr Vec2 PartnerRowSize{300, 80}, PartnerWindowSize{680, 440};

}  // namespace

void PracticeCharaListLayoutView::Build(Node& root) {
    Place(root).Size(PartnerRowSize.x, PartnerRowSize.y);
    const auto card = kit::CardButton(root, "Card").Fill().OnClick({this, &PracticeCharaListLayoutView::OnCharaSelect});
    _charaIconImage = kit::Thumbnail(card, "FirstIcon", 10).Box(8, 20, 40, 40);
    _charaImage = kit::Thumbnail(card, "CharaIcon", 10).Box(54, 8, 64, 64);
    _charaNameText = kit::FittedLabel(card, "Name", kit::Strong).Box(126, 24, 100, 30);
    // Scaled by 0.4 about its middle, the 160 square is drawn 64 wide. The -40 puts that middle at
    // y 40, so it covers y 8 to 72 within the row's 80.
    _orvaneView = card->GetNode()
                      .Create<PracticeStatusOrvaneView>("Orvane")
                      .Box(PartnerRowSize.x - 118, -40, 160, 160)
                      .Scaled(0.4f);
    Init();
}

void PracticeCharaListView::Build(Node& root) {
    Place(root).Fill();
    _group = root.Add<OpacityGroup>();
    kit::Scrim(root, "Overlay").Fill();
    const auto window = kit::Panel(root, "Window").Size(PartnerWindowSize.x, PartnerWindowSize.y);
    kit::SectionTitle(window, "Title", "一緒に渡す部員").Box(24, 16, 400, 32);
    // The area is 632 x 300: two columns of 300 with 16 between them need 616, and three rows with
    // their gaps need 260. It ends at y 360, above the button at 372.
    const auto list = kit::ScrollArea(window, "Rows").Box(24, 60, PartnerWindowSize.x - 48, PartnerWindowSize.y - 140);
    list->Content().Add<GridLayout>(
        GridOptions{.cellSize = PartnerRowSize, .spacing = {16, 10}, .columns = 2, .fitsHeight = true});
    // The first row needs its link back to this list, set here, before it joins _layoutViewList.
    const auto row = list->Content().Create<PracticeCharaListLayoutView>("Row0");
    row->SetList(*this);
    _layoutViewList.emplace_back(row);
    _backButton = kit::SecondaryButton(window, "ButtonBack", "閉じる")
                      .Box((PartnerWindowSize.x - 168) / 2, PartnerWindowSize.y - 68, 168, 48)
                      .OnClick({this, &PracticeCharaListView::OnBackButton});
    Show(false);
}

}  // namespace Orvane::View::Practice
