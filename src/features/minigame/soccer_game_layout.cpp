// The practice match's field: the games over the pitch, the banners between them, the touch that starts each, its
// line of instructions, and the skill cards before kick-off.
#include "core/audio/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "features/minigame/chara_score_view.h"
#include "features/minigame/description_text_view.h"
#include "features/minigame/games/sd_chara_object_view.h"
#include "features/minigame/skill_cut_in/soccer_game_skill_cut_in_group_controller.h"
#include "features/minigame/skill_cut_in/soccer_game_skill_cut_in_view.h"
#include "features/minigame/soccer_game_scene.h"
#include "kit/kit.h"

namespace Orvane::View::SoccerGame {
namespace {

// Rows are CUTIN_WINDOW_HEIGHT, 132, apart, so a height of 120 leaves 12 between neighbouring
// cards.
constexpr Vec2 CardSize{560, 120};

// Gives back the pill, the outermost node, so that switching it takes the icon and the words
// along. The row has 720 - 48 = 672 to use, and the icon, the gap and the text take 32 + 12 + 600
// = 644.
Ref<Node> Instruction(Node& root, std::string name, std::string icon, std::string text) {
    const auto pill = kit::Pill(root, std::move(name), kit::Navy.WithAlpha(0.85f)).Size(720, 56);
    const auto row = kit::Row(pill, "Row", 12, Anchor::Center).Fill({24, 0, 24, 0});
    kit::Icon(row, "Icon", std::move(icon), 32, kit::Sun);
    kit::Label(row, "Text", kit::Strong.In(kit::White), std::move(text)).Size(600, 48);
    return pill;
}

}  // namespace

// The name and the score share the column right of the figure: they begin at 72 and are 164 wide,
// which leaves 12 to the card's edge at 248. Their heights, 28 and 24 with 4 between, leave 8
// above and below in the card's 72.
void CharaScoreView::Build(Node& root) {
    Place(root).Dock(Anchor::TopLeft, {248, 72}, {16, 16});
    kit::MakeCard(root);
    // The figure stands on the card's lower edge, its head above the name's line.
    _charaObjectView = root.Create<SdCharaObjectView>("CharaObject", false).Pivot({0.5f, 0}).Scaled(0.56f);
    _charaObjectView->GetNode().SetAnchors({0, 0}, {0, 0});
    _charaObjectView->GetNode().SetAnchoredPosition({38, 4});
    _textName = kit::FittedLabel(root, "Name", kit::Strong.In(kit::Navy)).Box(72, 8, 164, 28);
    _textScore = kit::Chip(root, "Score", "", kit::Sun).Box(72, 40, 164, 24);
    // The score area is the chip's own node, so hiding the area hides the chip with its text.
    _objectScoreArea = _textScore->GetNode();
}

// The four lines are built at one and the same place, so only one of them should be active at a
// time; the scene's SetDescription switches the line of the game in play.
void DescriptionTextView::Build(Node& root) {
    Place(root).Dock(Anchor::Top, {720, 56}, {0, 24});
    _textDribble = Instruction(root, "TextDribble", "directions_run", "相手をかわして、ゴール前まで運ぼう！");
    _textPass = Instruction(root, "TextPass", "swipe", "味方の走る先へ、ボールをはじいてパス！");
    _textShoot = Instruction(root, "TextShoot", "sports_soccer", "キーパーのすきを狙って、シュート！");
    _textDefense = Instruction(root, "TextDefense", "shield", "飛んでくるボールに触れて、ゴールを守れ！");
}

// The card is built hidden and stays so until PlayCutInAnimation activates it.
void SoccerGameSkillCutInView::Build(Node& root) {
    Place(root).Size(CardSize.x, CardSize.y).Hidden();
    // The group sits on the root, so one alpha value fades the picture, the stripe and the words
    // together.
    _group = root.Add<OpacityGroup>();
    const auto card = kit::Card(root, "Card").Fill();
    kit::Box(card, "Stripe", kit::Sun, CornerRadii{12, 0, 0, 12}).FillLeft(10);
    _charaImage = kit::Thumbnail(card, "CharaImage").Dock(Anchor::Left, {104, 104}, {18, 0});
    // The words start at 136, clear of the picture that ends at 18 + 104 = 122. The heights fill
    // the column exactly: 120 less 24 of margin is 96, which is 32 + 4 + 60.
    const auto words = kit::Column(card, "Words", 4, Anchor::Left).Fill({136, 12, 20, 12});
    _nameText = kit::FittedLabel(words, "Name", kit::Heading.In(kit::Navy)).Size(400, 32);
    _infoText = kit::Paragraph(words, "Info", kit::Body).Size(400, 60);
    // SetPosition counts its rows from this height when the cards fit the window.
    _restingY = 0;
}

void SoccerGameSkillCutInGroupController::Build(Node& root) {
    // The window shows four rows; the later cards start below it and scroll into view.
    Place(root).Fill();
    kit::Scrim(root);
    const auto window =
        kit::Group(root, "Window").Size(CardSize.x + 40, 4 * SoccerGameSkillCutInView::CUTIN_WINDOW_HEIGHT + 24);
    // The clip cuts off rows outside the 600 by 552 window, which is why the cards are created
    // under the window and not under the root.
    window.With<Clip>();
    kit::Label(root, "Heading", kit::Title.Outlined(), "発動スキル")
        .Dock(Anchor::TopLeft, {200, 48}, {16, 16})
        .Centered();
    // Every slot gets its card here, so the controller can index up to SlotCount without testing
    // for an empty Ref.
    for (size_t index = 0; index < _skillCutInView.size(); ++index)
        _skillCutInView.at(index) = window->Create<SoccerGameSkillCutInView>(fmt::format("SkillCutIn{0}", index));
}

}  // namespace Orvane::View::SoccerGame

namespace Orvane::Scene {
namespace {

using View::SoccerGame::BuildGameView;

// A band across the field with one word on it.
Ref<Node> Banner(Node& root, std::string name, std::string text, Color color, std::string icon) {
    // Each banner starts hidden; ShowResult turns one on and HideBanners turns them off again. A
    // new banner has to join the list in HideBanners, or it would stay on the field.
    const auto band =
        kit::Box(root, std::move(name), {.fill = {color, color.WithAlpha(0.85f)}}).Size(1120, 136).Rotated(-4);
    kit::Box(band, "UpperEdge", kit::White).FillTop(6);
    kit::Box(band, "LowerEdge", kit::White).FillBottom(6);
    const auto row = kit::Row(band, "Row", 16, Anchor::Center).Fill();
    kit::Icon(row, "Icon", std::move(icon), 64, kit::White);
    kit::FittedLabel(row, "Text", kit::Display.Outlined(kit::White, kit::Navy), std::move(text))
        .Size(480, 96)
        .Centered();
    band.Hidden();
    return band;
}

}  // namespace

void SoccerGameScene::Build(Node& root) {
    using Type = Domain::SoccerGame::SoccerGameType;
    Node& screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    _ImageBackGround = kit::Backdrop(screen);

    const auto games = kit::Group(screen, "Games").Fill();
    // A type for which BuildGameView gives nothing gets no entry. ViewOf then returns null for it,
    // and ChangeGame counts that game as failed.
    for (const Type type : {Type::DRIBBLE_PHASE, Type::PASS_PHASE, Type::SHOOT_PHASE, Type::DEFENSE_PHASE})
        if (const auto view = BuildGameView(*games, type)) _gameViews.emplace(type, view);

    _descriptionTextView = screen.Create<View::SoccerGame::DescriptionTextView>("Description");

    const auto touches = kit::Group(screen, "Touches").Fill();
    // A touch is made for all four types, even one without a view, because ChangeGame uses the
    // touch of such a game without testing it.
    for (const auto& [type, name] : {std::pair{Type::DRIBBLE_PHASE, "DribbleTouch"},
                                     {Type::PASS_PHASE, "PassTouch"},
                                     {Type::SHOOT_PHASE, "ShootTouch"},
                                     {Type::DEFENSE_PHASE, "DefenseTouch"}}) {
        // The prompt keeps to the lower right, clear of the passer and the shooter, who stand at the bottom middle,
        // and of the panel at the lower left.
        const auto touch = kit::PlainButton(touches, name).Fill().OnClick({this, &SoccerGameScene::OnTouch});
        // The button itself fills the field, so a tap need not land on the prompt. The pill and
        // the text are docked alike to lie over each other.
        kit::Pill(touch, "Prompt", kit::Navy.WithAlpha(0.8f)).Dock(Anchor::BottomRight, {360, 64}, {48, 48});
        kit::Label(touch, "Text", kit::Heading.In(kit::White), "タップでスタート")
            .Dock(Anchor::BottomRight, {360, 64}, {48, 48})
            .Centered();
        touch.Hidden();
        _touchObjects.emplace(type, Ref<Node>(touch));
    }

    const auto banners = kit::Group(screen, "Banners").Fill();
    // The first four banners answer a clear or a failure in general, with the failure's wording
    // chosen by the game that follows; the last is kept for a cleared shot.
    _clearObject = Banner(banners, "Clear", "クリア！", kit::Grass, "check_circle");
    _failedObject = Banner(banners, "Failed", "しっぱい…", kit::Coral, "cancel");
    _passTransObject = Banner(banners, "PassTrans", "パスでつなげ！", kit::Sky, "swipe");
    _defenseTransObject = Banner(banners, "DefenseTrans", "守りに切りかえ！", kit::Coral, "shield");
    _shootClearObject = Banner(banners, "ShootClear", "ゴール！！", kit::Sun, "sports_soccer");

    _skillCutInController = screen.Create<View::SoccerGame::SoccerGameSkillCutInGroupController>("SkillCutIn");
    // Only the SkillCutIn routine activates this node, so a match that starts at a later game goes
    // without it.
    _skillCutInController->GetNode().SetActive(false);
}

}  // namespace Orvane::Scene
