/*
 * Builds the nodes of the shop's pages, cells and windows and binds the buttons that never change
 * their action. Each Build stores the nodes that the class fills later, so it has to run before
 * that class's other methods. ShopScene::Build starts it all: it creates the frame, then the three
 * pages and the purchase window, each of which builds its own content. Templates are made here
 * too, hidden, for the views to copy.
 */
#include "features/shop/buy_sstar_view.h"
#include "features/shop/product_cell_view.h"
#include "features/shop/shop_buy_detail_window.h"
#include "features/shop/shop_pages.h"
#include "features/shop/shop_scene.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::View::Shop {
namespace {

// Shared by the list and the purchase window; the window's text column starts at 248, which is
// this width and a gap of 20, so the two change together.
constexpr Vec2 CellSize{228, 320};
// The pages fill the whole canvas, under the frame's bars too, so their content keeps 12 away from
// the header and the footer by these values.
constexpr float PageTop = kit::HeaderHeight + 12, PageBottom = kit::FooterHeight + 12;
constexpr kit::TextLook OnNavy = kit::Strong.Sized(16).In(kit::White);

// The legal pages, on the HTML server.
constexpr const char *TradeLawPage = "shop/law", *PaymentLawPage = "shop/payment";

// Used on two pages. The two buttons need 480 in width, 236 twice and a gap of 8, and stand at the
// right end of the parent.
void LawButtons(Node& parent, Scene::ShopScene* scene) {
    const auto row = kit::Row(parent, "Law", 8, Anchor::Right).FillBottom(44);
    const auto link = [&](std::string name, std::string label, const char* page) {
        // The inner function copies scene and page: it runs at a press, long after this function
        // and its locals are gone.
        kit::SecondaryButton(row, std::move(name), std::move(label)).Size(236, 44).OnClick({scene, [scene, page] {
                                                                                                scene->OnClickLawButton(
                                                                                                    page);
                                                                                            }});
    };
    link("ButtonTradeLaw", "特定商取引法に基づく表記", TradeLawPage);
    link("ButtonPaymentLaw", "資金決済法に基づく表示", PaymentLawPage);
}

}  // namespace

void ShopTopView::Build(Node& root) {
    const auto panel = kit::Panel(root, "Panel").Fill({120, PageTop + 8, 120, PageBottom + 60});
    kit::SectionTitle(panel, "Title", "ショップメニュー").FillTop(40, {24, 16, 24, 0});
    const auto row = kit::Row(panel, "Buttons", 24, Anchor::Center).Fill({24, 72, 24, 24});
    // The handler is a pointer to a member, so one helper can bind every tile to its own method.
    const auto tile = [&](std::string name, std::string icon, std::string label, kit::Tone tone,
                          void (ShopTopView::*handler)()) {
        kit::TileButton(row, std::move(name), std::move(icon), std::move(label), tone, {200, 168})
            .OnClick({this, handler});
    };
    tile("ButtonBuySStar", "star", "Sスターを購入", kit::Tone::Sun, &ShopTopView::OnClickBuySStarButton);
    tile("ButtonRecoveryCP", "bolt", "CPを回復", kit::Tone::Grass, &ShopTopView::OnClickRecoveryCPButton);
    tile("ButtonBirthday", "cake", "年齢の登録", kit::Tone::Sky, &ShopTopView::OnClickBirthdayButton);
}

void RegisterBirthdayView::Build(Node& root) {
    const auto panel = kit::Panel(root, "Panel").Fill({96, PageTop + 8, 96, PageBottom + 8});
    kit::SectionTitle(panel, "Title", "年齢の確認").FillTop(40, {24, 16, 24, 0});
    kit::Paragraph(panel, "Text", kit::Body,
                   "Sスターをご購入いただく前に、年齢を教えてください。\n"
                   "未成年の方は、ひと月にご利用いただける金額に上限があります。")
        .FillTop(64, {32, 64, 32, 0})
        .Centered();
    const auto row = kit::Row(panel, "Ages", 20, Anchor::Center).FillTop(128, {24, 148, 24, 0});
    // Each button carries two texts, the age above and the monthly cap below, and its own handler.
    const auto age = [&](std::string name, std::string label, std::string cap,
                         void (RegisterBirthdayView::*handler)()) {
        const auto button = kit::ToneButton(row, std::move(name), std::move(label), kit::Tone::Sky).Size(220, 104);
        button.OnClick({this, handler});
        Text& face = kit::LabelOf(*button);
        // The button's label is moved to the upper part, which leaves the lower 48 for the cap.
        Place(face.GetNode()).FillTop(52, {8, 10, 8, 0});
        face.SetAlignment(Anchor::Center);
        // The cap lies on the button's face and must let presses through to it.
        kit::Label(kit::FaceOf(*button), "Cap", kit::Strong.Sized(16).In(kit::Sun), std::move(cap))
            .FillBottom(36, {8, 0, 8, 12})
            .Centered()
            .PassThrough();
    };
    age("ButtonAgeType1", "15歳以下", "月5,000円まで", &RegisterBirthdayView::OnClickAgeType1Button);
    age("ButtonAgeType2", "16歳〜19歳", "月20,000円まで", &RegisterBirthdayView::OnClickAgeType2Button);
    age("ButtonAgeType3", "20歳以上", "上限なし", &RegisterBirthdayView::OnClickAgeType3Button);
    kit::Label(panel, "Note", kit::Caption, "登録した年齢はこの端末に保存されます。")
        .FillTop(24, {24, 290, 24, 0})
        .Centered();
    kit::SecondaryButton(panel, "ButtonBack", "もどる")
        .Dock(Anchor::Bottom, {184, 52}, {0, 20})
        .OnClick({this, &RegisterBirthdayView::OnClickBackButton});
}

// From the top of the 320: the name ends at 42, the picture well at 154, the amount at 192 and the
// detail line at 220. Counted from the bottom, the button takes 10 to 56 and the price 60 to 88,
// which is 232 to 260 from the top.
void ProductCellView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    const auto card = kit::Card(root, "Card").Fill();
    _nameText = kit::FittedLabel(card, "Name", kit::Strong.Sized(18)).FillTop(32, {10, 10, 10, 0}).Centered();
    const auto well = kit::Box(card, "Well", kit::Ice, 14).FillTop(110, {12, 44, 12, 0});
    _blisterImage = kit::Picture(well, "Blister").Fill(6);
    _sstarImage = kit::Picture(well, "SStar").Dock(Anchor::BottomRight, {48, 48}, {4, 4});
    // The cell's own pictures, kept so that ShowPicture can bring them back for a product that
    // names none.
    _defaultBlisterSprite = kit::BuiltInSprite("Textures/UI/Shop/ui_shop_blister_pack");
    _defaultSStarSprite = kit::BuiltInSprite("Textures/icon_sstar");
    _blisterImage->SetSprite(_defaultBlisterSprite);
    _sstarImage->SetSprite(_defaultSStarSprite);
    // Hangs 6 over the card's left edge and across the top of the well.
    _RibbonImage = kit::Pill(card, "Ribbon", kit::Coral).Dock(Anchor::TopLeft, {112, 28}, {-6, 38});
    _ribbonText = kit::Label(*_RibbonImage, "Text", kit::Strong.Sized(15).In(kit::White)).Fill().Centered();
    _sstarText =
        kit::Label(card, "SStar", kit::Heading.Sized(26).In(kit::Amber)).FillTop(34, {8, 158, 8, 0}).Centered();
    // Holds the whole line of paid and free amounts, and is hidden as one for the offer wall.
    _freeSStarGroup = kit::Pill(card, "Detail", kit::Navy).FillTop(26, {14, 194, 14, 0});
    _sstarDetailText = kit::Label(*_freeSStarGroup, "Text", OnNavy).Fill({6, 0}).Centered();
    _priceImage = kit::Group(card, "Price").FillBottom(28, {8, 0, 8, 60});
    _priceText = kit::Label(*_priceImage, "Text", kit::Strong.Sized(20)).Fill().Centered();
    // No action is bound here: the cell binds it when it learns what it shows.
    _buyButton = kit::PrimaryButton(card, "ButtonBuy", "購入").FillBottom(46, {16, 0, 16, 10});
    // The same place and size as the buy button, since the notice stands in for it when a login
    // bonus blocks the purchase.
    _nextTimeObject = kit::Group(card, "NextTime").FillBottom(46, {8, 0, 8, 10});
    _nextTimeText = kit::Label(*_nextTimeObject, "Text", kit::Strong.Sized(14).In(kit::Coral)).Fill().Centered();
}

void BuySStarView::Build(Node& root) {
    _shopTabGroup = kit::Row(root, "Tabs", 6).Box(24, PageTop, 560, 44);
    // Kept under the root and not in the row, so the row holds only real tabs.
    _shopTabButtonTemplate = root.Create<ShopTabButton>("TabTemplate").Size(150, 44).Hidden();
    _purchaseLimitBGImage = kit::Pill(root, "Limit", kit::Navy).Dock(Anchor::TopRight, {360, 40}, {24, PageTop + 2});
    _purchaseLimitText = kit::Label(*_purchaseLimitBGImage, "Text", OnNavy).Fill({12, 0}).Centered();

    // The tabs take 44 from PageTop and the bottom row takes 44 above PageBottom; 52 leaves a gap
    // of 8 to each.
    const auto panel = kit::Panel(root, "Panel").Fill({24, PageTop + 52, 24, PageBottom + 52});
    const auto list = kit::ScrollList(panel, "List", Horizontal, 12).Fill(12);
    _contentObject = list->Content();
    // Outside the scrolled content for the same reason as the tab template.
    _productCellObject = root.Create<ProductCellView>("CellTemplate").Hidden();
    _emptyObject = kit::Label(panel, "Empty", kit::Body.In(kit::Slate), "ただいま購入できる商品はありません")
                       .Fill()
                       .Centered()
                       .Hidden();

    const auto bottom = kit::Group(root, "Bottom").FillBottom(44, {24, 0, 24, PageBottom});
    kit::SecondaryButton(bottom, "ButtonMenu", "メニュー")
        .Dock(Anchor::Left, {132, 44})
        .OnClick({this, &BuySStarView::OnClickMenuButton});
    // Starts at 144, which is the menu button's 132 and a gap of 12, and ends at 344 within the
    // row.
    _offerWallButton = kit::ToneButton(bottom, "ButtonOfferWall", "無料でSスター", kit::Tone::Grass, "movie")
                           .Dock(Anchor::Left, {200, 44}, {144, 0})
                           .OnClick({this, &BuySStarView::OnClickOfferWallButton});
}

void ShopBuyDetailOmakeCell::Build(Node& root) {
    Place(root).Size(300, 28);
    kit::Icon(root, "Mark", "redeem", 20, kit::Coral).Dock(Anchor::Left, {24, 24});
    _text = kit::Label(root, "Text", kit::Small).Fill({30, 0, 0, 0});
}

void ShopBuyDetailWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {800, 500}, "");
    _windowTitleText = dialog.title;
    Node& content = dialog.content;
    // A full pack cell, the same class as in the list; Show hides its button.
    _productCellView = content.Create<ProductCellView>("Cell").Dock(Anchor::Left, CellSize);

    // The parts stand in a column because Show hides the banner, the text or the extras when a
    // pack has none.
    _msgGroupLayout = kit::Column(content, "Message", 10).Fill({248, 0, 0, 0});
    _detailImageObject = kit::Group(*_msgGroupLayout, "Banner").Size(500, 100);
    _detailImage = kit::Picture(*_detailImageObject, "Image").Fill();
    _detailGroup = kit::Group(*_msgGroupLayout, "Detail").Size(500, 84);
    _detailText = kit::Paragraph(*_detailGroup, "Text", kit::Small).Fill().Aligned(Anchor::TopLeft);

    // Four rows, 26 apart, from 10 to 114 of the 120. Captions end at 216, and the amounts run
    // from 224 to 484, which leaves 16 at the right as at the left.
    const auto table = kit::Box(*_msgGroupLayout, "Sum", kit::Ice, 12).Size(500, 120);
    // The caption's name is made from name before the second call moves it away; swapping the two
    // lines would lose it.
    const auto line = [&](std::string name, std::string caption, float top, const kit::TextLook& look) {
        kit::Label(table, name + "Caption", kit::Small, std::move(caption)).Box(16, top, 200, 26);
        return kit::Label(table, std::move(name), look).Box(224, top, 260, 26).RightAligned();
    };
    _sstarSumText = line("SumSStar", "獲得Sスター", 10, kit::Strong.In(kit::Amber));
    // This caption and the next begin with a wide space, so they read as parts of the sum above
    // them.
    _sstarPayText = line("PaySStar", "　有償Sスター", 36, kit::Small);
    _sstarFreeText = line("FreeSStar", "　無償Sスター", 62, kit::Small);
    _sstarPriceText = line("Price", "価格", 88, kit::Strong);
    _cellParent = kit::Column(*_msgGroupLayout, "Omake", 2).Size(500, 0);
    // The first child of the column, so it stays above the extras that Show adds.
    kit::Label(*_cellParent, "Heading", kit::Strong.Sized(16).In(kit::Coral), "おまけ").Size(300, 24);
    // Must live as long as the window: Show copies it into this same parent and destroys only the
    // copies.
    _omakeCell = _cellParent->Create<ShopBuyDetailOmakeCell>("OmakeTemplate").Hidden();

    kit::SecondaryButton(dialog.buttons, "ButtonFalse", "やめる")
        .Size(184, 52)
        .OnClick({this, &ShopBuyDetailWindow::OnClickButtonFalse});
    _buyButton = kit::PrimaryButton(dialog.buttons, "ButtonTrue", "購入する")
                     .Size(184, 52)
                     .OnClick({this, &ShopBuyDetailWindow::OnClickButtonTrue});
}

}  // namespace Orvane::View::Shop

namespace Orvane::Scene {

void ShopScene::Build(Node& root) {
    using namespace View::Shop;
    Node& canvas = Canvas::Create(root);
    _parentObject = canvas;
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(
        canvas,
        {.title = "ショップ", .onBack = {this, &ShopScene::OnClickButtonBack}, .hasCP = true, .hasSStar = true});

    // The three pages fill the same canvas one over another; which of them is seen is not settled
    // here.
    _shopTopView = canvas.Create<ShopTopView>("ShopTop").Fill();
    _registerBirthdayView = canvas.Create<RegisterBirthdayView>("RegisterBirthday").Fill();
    _buySStarView = canvas.Create<BuySStarView>("BuySStar").Fill();
    // Ends 48 above PageBottom, while the page's panel starts at 60, so 12 stay free between them.
    const auto law = kit::Group(_shopTopView->GetNode(), "Legal").FillBottom(44, {120, 0, 120, PageBottom + 4});
    LawButtons(law, this);
    // Shares the height of the list's bottom row. That row's buttons end at 368, its margin of 24
    // and 344, so starting at 400 keeps the legal links clear of them.
    const auto listLaw = kit::Group(_buySStarView->GetNode(), "Legal").FillBottom(44, {400, 0, 24, PageBottom});
    LawButtons(listLaw, this);
    _shopBuyDetailWindow = canvas.Create<ShopBuyDetailWindow>("BuyDetail");
    // The scene's own pop-up, separate from the one that the purchase window makes for itself.
    _popUpWindow = View::PopUpWindow::Create(canvas);
}

}  // namespace Orvane::Scene
