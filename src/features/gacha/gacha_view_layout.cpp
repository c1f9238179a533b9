/*
 * Lays out the gacha screen: banners and their dots at the upper left, the single and multi draws
 * beneath, and the other buttons at the upper right. DrawButton makes each of the four draws and
 * returns its pieces, which Build copies into the view's members before reusing the variable. Most
 * positions derive from the shared sizes, so changing one of these moves several groups.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/gacha/gacha_view.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/widgets/scroll_views.h"

namespace Orvane::View::Gacha {
namespace {

constexpr Vec2 BannerSize{560, 197};
constexpr Vec2 DrawButtonSize{188, 64};
// A column is a button's 188 plus 4 on either side. The draws start 9 below the added text, which
// ends at 197 + 86 + 32 = 315; their height holds 12 above the button, its 64, a gap of 4 and the
// price's 28.
constexpr float ColumnWidth = 196, DrawsTop = 324, DrawsHeight = 120;

struct DrawParts {
    Ref<Button> button;
    Ref<Text> label, cost;
    Ref<Node> cover, mark;
};

// A draw button with its price beneath it, and a cover for when it cannot be pressed.
DrawParts DrawButton(Node& parent, std::string name, kit::Tone tone, float left, float top, bool isPaidOnly) {
    DrawParts parts;
    const auto button = kit::ToneButton(parent, name, "", tone).Box(left + 4, top, DrawButtonSize.x, DrawButtonSize.y);
    parts.button = button;
    parts.label = kit::LabelOf(*button);
    parts.label->SetFontSize(18);
    // The price hangs from the parent, so the button's cover does not reach it. Both share a
    // centre: the button spans left + 4 to left + 192, the pill left + 14 to left + 182.
    const auto price = kit::Pill(parent, name + "Price", kit::Navy.WithAlpha(0.85f))
                           .Box(left + 14, top + DrawButtonSize.y + 4, DrawButtonSize.x - 20, 28);
    const auto star = kit::Picture(price, "SStar").Dock(Anchor::Left, {22, 22}, {6, 0});
    star->SetSprite(kit::BuiltInSprite("Textures/icon_sstar"));
    // The 30 on the left clears the star, which ends at 6 + 22 = 28.
    parts.cost = kit::Label(price, "Cost", kit::Strong.Sized(16).In(isPaidOnly ? kit::Sun : kit::White))
                     .Fill({30, 0, 8, 0})
                     .Centered();
    parts.mark = kit::Chip(button, "Extra", "お得", kit::Coral).Dock(Anchor::TopRight, {48, 22}, {-6, -16});
    parts.cover = kit::Box(button, "None", kit::Navy.WithAlpha(0.35f), 14).Fill().PassThrough();
    parts.cover->SetActive(false);
    return parts;
}

}  // namespace

Ref<Image> GachaView::AddBannerPage(int index) {
    // Pages adjoin without a gap: page 2 starts at 1120. _scrollSnap must be set before this runs.
    const auto page = kit::Thumbnail(_scrollSnap->Content(), fmt::format("Banner{}", index), 10)
                          .Dock(Anchor::Left, BannerSize, {BannerSize.x * static_cast<float>(index), 0});
    return page;
}

void GachaBannerShortCutView::Build(Node& root) {
    Place(root).Size(18, 18);
    _selectedObject = kit::Box(root, "Selected", kit::Sun, 9).Fill(1);
    _noSelectObject = kit::Box(root, "NoSelect", kit::White.WithAlpha(0.6f), 9).Fill(4);
}

void GachaView::Build(Node& root, bool isBox) {
    Place(root).Fill();
    const auto card = kit::Panel(root, "Card").Fill();

    // The banners, one page each, with their dots and the gauge of the next turn.
    const auto frame = kit::Box(card, "BannerFrame", kit::Navy, 14).Box(16, 16, BannerSize.x + 8, BannerSize.y + 8);
    // The frame is 8 larger than a banner each way, so the inset of 4 leaves room for exactly one
    // page.
    _scrollSnap = kit::Group(frame, "Banners").Fill(4).With<ScrollSnapSelector>(0, 0);
    kit::MakeScrollArea(*_scrollSnap, Horizontal, false);
    _bannerContents = _scrollSnap->Content();
    _bannerImageBase = AddBannerPage(0);
    _bannerShortCutContents =
        kit::Row(card, "Dots", 8, Anchor::Center).Box(16, BannerSize.y + 28, BannerSize.x + 8, 20);
    _bannerShortCutBase = _bannerShortCutContents->Create<GachaBannerShortCutView>("Dot");
    _bannerWaitImage = kit::Picture(card, "Wait").Box(20, BannerSize.y + 24, BannerSize.x, 3);
    _bannerWaitImage->SetSprite(kit::BuiltInSprite("Textures/UI/Gacha/banner_wait"));

    _textGachaName =
        kit::FittedLabel(card, "Name", kit::Heading.Sized(22)).Box(16, BannerSize.y + 50, BannerSize.x + 8, 32);
    // Hangs from the frame, not the scrolled content, so it stays put while the pages move.
    _firstSpecialGachaObj =
        kit::Chip(frame, "FirstSpecial", "監督就任記念", kit::Coral).Dock(Anchor::TopRight, {150, 30}, {10, 10});
    _addGachaTextObj = kit::Box(card, "AddText", kit::Ice, 10).Box(16, BannerSize.y + 86, BannerSize.x + 8, 32);
    _addGachaText =
        kit::FittedLabel(*_addGachaTextObj, "Text", kit::Small.In(kit::Navy)).Fill({10, 0, 10, 0}).Centered();

    // The draws: the single ones to the left, the multi ones to the right; the paid-only one below each.
    const auto buttons = kit::Group(card, "Draws").Box(12, DrawsTop, 4 * ColumnWidth, DrawsHeight);
    const auto single = kit::Group(buttons, "Single").Box(0, 0, 2 * ColumnWidth, DrawsHeight);
    auto parts = DrawButton(single, "ButtonGachaSingle", kit::Tone::Sky, 0, 12, false);
    // Label and cost have the same type, so swapping them in one of the two lists would still
    // compile.
    std::tie(_buttonGachaSingle, _textGachaSingle, _textGachaSingleConsume, _buttonGachaSingleNoneObj) =
        std::tuple(parts.button, parts.label, parts.cost, parts.cover);
    parts.mark->SetActive(false);
    // The star is the price text's sibling in the pill, found by the name that DrawButton gives
    // it; keep the two names equal.
    _costObjectGachaSingle = _textGachaSingleConsume->GetNode().Parent()->FindChild("SStar");
    parts = DrawButton(single, "ButtonGachaSinglePayDaily", kit::Tone::Sun, ColumnWidth, 12, true);
    std::tie(_buttonGachaSinglePayDaily, _textGachaSinglePayDaily, _textGachaSinglePayDailyConsume,
             _buttonGachaSinglePayDailyNoneObj) = std::tuple(parts.button, parts.label, parts.cost, parts.cover);
    // Takes the corner of DrawButton's own mark, which is therefore hidden.
    kit::Chip(_buttonGachaSinglePayDaily->GetNode(), "PaidOnly", "有償限定", kit::Amber)
        .Dock(Anchor::TopRight, {72, 22}, {-6, -16});
    parts.mark->SetActive(false);

    _multiGachaObject = kit::Group(buttons, "Multi").Box(2 * ColumnWidth, 0, 2 * ColumnWidth, DrawsHeight);
    parts = DrawButton(*_multiGachaObject, "ButtonGachaMulti", kit::Tone::Coral, 0, 12, false);
    std::tie(_buttonGachaMulti, _textGachaMulti, _textGachaMultiConsume, _buttonGachaMultiNoneObj, _multiConfirmObj) =
        std::tuple(parts.button, parts.label, parts.cost, parts.cover, parts.mark);
    parts = DrawButton(*_multiGachaObject, "ButtonGachaMultiPayDaily", kit::Tone::Sun, ColumnWidth, 12, true);
    std::tie(_buttonGachaMultiPayDaily, _textGachaMultiPayDaily, _textGachaMultiPayDailyConsume,
             _buttonGachaMultiPayDailyNoneObj, _multiPayConfirmObj) =
        std::tuple(parts.button, parts.label, parts.cost, parts.cover, parts.mark);

    // What is inside, and the reset of a box.
    const float extrasWidth = 4 * ColumnWidth - BannerSize.x - 24;
    // The width is 784 - 560 - 24 = 200, so the group runs from 592 to 792, the right edge of the
    // last draw button.
    const auto extras = kit::Group(card, "Extras").Box(BannerSize.x + 32, 16, extrasWidth, 200);
    _buttonContent = kit::SecondaryButton(extras, "ButtonContent", "内容確認").Box(0, 0, extrasWidth, 48);
    kit::LabelOf(*_buttonContent).SetFontSize(18);
    // Without a box, _buttonReset is not assigned here.
    if (isBox)
        _buttonReset =
            kit::ToneButton(extras, "ButtonReset", "リセット", kit::Tone::Grass, "refresh").Box(0, 60, extrasWidth, 48);
    // Moves up into the reset button's place when there is none.
    _addButton = kit::SecondaryButton(extras, "ButtonAdd", "").Box(0, isBox ? 120 : 60, extrasWidth, 44);
    _addButtonText = kit::LabelOf(*_addButton);
}

}  // namespace Orvane::View::Gacha
