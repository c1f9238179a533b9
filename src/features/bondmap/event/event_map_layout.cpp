/*
 * Creates the node trees of the event map screen: the scene's canvas, the top view with its two
 * member cards, the map with its detail panel, and the match list with its rows. The Build methods
 * create widgets, store references to those that change later, and tie taps to handlers. Texts and
 * pictures that depend on the event are filled in afterwards by the scene and the views. Several
 * parts start hidden and wait for the scene's state to show them.
 */
#include "features/bondmap/event/event_map_detail_view.h"
#include "features/bondmap/event/event_map_scene.h"
#include "features/bondmap/event/event_map_soccer_view.h"
#include "features/bondmap/event/event_map_top_view.h"
#include "features/bondmap/event/event_map_view.h"
#include "features/bondmap/map/orvane_map_bg_chara_view.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/info_bands.h"
#include "ui/frame/screen_frame.h"
#include "ui/points/event_map_point_view.h"
#include "ui/points/exchange_point_view.h"
#include "ui/results/result_get_object_pop_up_window_view.h"

namespace Orvane::Scene {

using namespace View::BondMap;

void EventMapScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root);
    _canvas = canvas;
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    canvas.AddChild("OrvaneMapSpriteManager").With<OrvaneMapSpriteManager>();
    _OrvaneMapBgCharaLeft = canvas.Create<OrvaneMapBgCharaView>("BgCharaLeft").At(-340, -40).Hidden();
    _eventMapView = canvas.Create<EventMapView>("EventMap");
    _eventMapSoccerView =
        canvas.Create<EventMapSoccerView>("EventSoccer").Fill({0, kit::HeaderHeight, 0, kit::FooterHeight}).Hidden();

    _eventMapTopView = canvas.Create<EventMapTopView>("Top").Fill({0, kit::HeaderHeight, 0, kit::FooterHeight});
    // The buttons hang in a node handed out by the top view, so that view is created first. The
    // scene keeps the references, because it decides which of them are shown.
    Node& buttons = _eventMapTopView->ButtonRow();
    _eventSoccerButton = kit::ToneButton(buttons, "ButtonEventSoccer", "イベント試合", kit::Tone::Sun, "sports_soccer")
                             .Size(360, 60)
                             .OnClick({this, &EventMapScene::OnClickEventSoccerButton});
    _practiceButton = kit::ToneButton(buttons, "ButtonPractice", "練習", kit::Tone::Grass, "directions_run")
                          .Size(360, 60)
                          .OnClick({this, &EventMapScene::OnClickPracticeButton});
    // Has the size of the match and practice buttons, whose place it takes. SetSoccerButtonActive
    // leaves one of the three active.
    _soccerEndButton = kit::Pill(buttons, "SoccerEnd", kit::Navy).Size(360, 60).Hidden();
    kit::Label(*_soccerEndButton, "Text", kit::Strong.In(kit::Sun), "結果発表中").Fill().Centered();
    const auto row = kit::Row(buttons, "Links", 8, Anchor::Center).Size(360, 52);
    kit::SecondaryButton(row, "ButtonExchange", "交換所")
        .Size(176, 52)
        .OnClick({this, &EventMapScene::OnClickExchangeSceneButton});
    kit::SecondaryButton(row, "ButtonRule", "ルール")
        .Size(176, 52)
        .OnClick({this, &EventMapScene::OnClickEventRuleButton});

    // The two point views below are added to this frame, so it has to exist before them.
    _frame = View::ScreenFrame::Create(
        canvas, {.title = "イベント", .onBack = {this, &EventMapScene::OnClickBackButton}, .hasCP = true});
    _exchangePointView = View::ExchangePointView::AddTo(*_frame);
    _eventMapPointView = View::EventMapPointView::AddTo(*_frame);
    _resultGetObjectPopUpWindowView = canvas.Create<View::ResultGetObjectPopUpWindowView>("ResultGetObject").Hidden();
    _popUpWindow = canvas.Create<View::PopUpWindow>("PopUp");
}

}  // namespace Orvane::Scene

namespace Orvane::View::BondMap {
namespace {

// The picture is 16 narrower than the card, which leaves 8 on either side: 8 + 272 + 8 = 288.
constexpr Vec2 CardSize(288, 372), CardPicture(272, 200);
constexpr float SideWidth = 376;

// The picture and the two labels go into the caller's own fields through the reference parameters.
// The card itself is returned, so that the caller can attach its tap handler.
Built<Button> MemberCard(Node& parent, std::string name, Ref<Image>& image, Ref<Text>& label, Ref<Text>& title) {
    const auto card = kit::CardButton(parent, std::move(name)).Size(CardSize.x, CardSize.y);
    image = kit::Thumbnail(card, "Picture", 16).Box(8, 8, CardPicture.x, CardPicture.y);
    // The parts below the picture are placed from its height. With 200 the picture ends at 208,
    // the rule starts at 212, the title at 224 and the label at 256, so a change of CardPicture.y
    // moves them together.
    kit::Box(card, "Rule", kit::Sun).Box(8, CardPicture.y + 12, CardPicture.x, 4).PassThrough();
    title = kit::Label(card, "Title", kit::Caption.Bold().In(kit::Sky)).Box(16, CardPicture.y + 24, 256, 28).Centered();
    label = kit::FittedLabel(card, "Label", kit::Heading).Box(16, CardPicture.y + 56, 256, 40).Centered();
    kit::Chip(card, "Go", "マップへ", kit::Sky).Dock(Anchor::Bottom, {112, 32}, {0, 20});
    return card;
}

}  // namespace

void EventMapTopView::Build(Node& root) {
    const auto side = kit::Group(root, "Side").FillLeft(SideWidth, {24, 16, 0, 16});
    _logoImage = kit::Picture(side, "Logo").Box(0, 0, 352, 102);
    _eventNameText = kit::FittedLabel(side, "EventName", kit::Heading.Outlined()).Box(0, 110, 352, 40).Centered();
    _buttonRow = kit::Column(side, "Buttons", 12, Anchor::Top).Box(0, 168, 352, 280);

    // The left inset comes from SideWidth, 376 + 8 = 384, so the cards keep clear of the side
    // column if its width changes.
    const auto cards = kit::Row(root, "Cards", 24, Anchor::Center).Fill({SideWidth + 8, 16, 16, 24});
    MemberCard(cards, "ButtonChara1", _chara1Image, _chara1ButtonText, _chara1TitleText)
        .OnClick({this, &EventMapTopView::OnClickChara1Button});
    MemberCard(cards, "ButtonChara2", _chara2Image, _chara2ButtonText, _chara2TitleText)
        .OnClick({this, &EventMapTopView::OnClickChara2Button});
}

void EventMapView::Build(Node& root) {
    _eventMapDetailView = BuildCanvas<EventMapDetailView>(root);
    // The map view hears of the panel's closing through this callback, which is set once, when the
    // panel is built.
    _eventMapDetailView->SetOnClose({this, &EventMapView::OnClickButtonOrvaneMapDetailClose});
}

void EventMapDetailView::Build(Node& root) {
    BuildPanel(root);
    // UpdateInfo fills this condition through ShowUnlockConditionStory, so the panel must be built
    // before its first square is shown.
    _unlockConditionStory = AddCondition("UnlockConditionStory");
}

void EventMapSoccerView::Build(Node& root) {
    const auto list = kit::Column(root, "Matches", 12, Anchor::Center).Fill({0, 16, 0, 16});
    // There is one row for each slot of _eventButton, so its length sets how many matches the list
    // can hold. Names count from 1: slot 0 becomes ButtonMatch1.
    for (size_t index = 0; index < _eventButton.size(); ++index)
        _eventButton[index] = list->GetNode().Create<EventMapSoccerButtonView>(fmt::format("ButtonMatch{}", index + 1));
    _bandInfoBar = root.Create<BandInfoBar>("Band");
}

void EventMapSoccerButtonView::Build(Node& root) {
    root.SetSize({640, 112});
    kit::MakeCard(root);
    // The button sits on the row's root, so the card as a whole is the control; the coloured rule
    // on top is marked to let taps through.
    _button = root.Add<Button>();
    kit::Box(root, "Rule", kit::Sun).FillLeft(6, {0, 12, 0, 12}).PassThrough();
    const auto icon = kit::Pill(root, "Ball", kit::Sky).Dock(Anchor::Left, {64, 64}, {24, 0});
    kit::Icon(icon, "Icon", "sports_soccer", 40, kit::White);
    _eventTitleText = kit::Label(root, "ChapterTitle", kit::Strong.Sized(17).In(kit::Sky)).Box(108, 18, 340, 26);
    _eventClassNameText = kit::Label(root, "EpisodeTitle", kit::Heading).Box(108, 46, 340, 44);
    const auto cost = kit::Pill(root, "Cost", kit::Navy).Dock(Anchor::Right, {136, 40}, {24, 0});
    _consumeCPText = kit::Label(cost, "CP", kit::Strong.Sized(18).In(kit::Sun)).Fill().Centered();
    // Placed to the left of the cost pill: that pill takes 24 + 136 = 160 from the right edge, and
    // an offset of 172 leaves a gap of 12.
    _mpBalloon = kit::Chip(root, "MP", "MP獲得", kit::Grass).Dock(Anchor::Right, {88, 28}, {172, 0});
    // Covers the whole row with its own centred text once it is shown. At an alpha of 0.96 the row
    // beneath is almost gone from sight.
    _mask = kit::Box(root, "Mask", kit::Night.WithAlpha(0.96f), 16).Fill().Hidden();
    _maskText = kit::Label(*_mask, "Text", kit::Strong.In(kit::Sun)).Fill().Centered();
}

}  // namespace Orvane::View::BondMap
