/*
 * Builds the widget trees of the title scene, the download screen, the title menu and the policy
 * view, and puts the widgets that their other methods drive into those classes' fields. Clicks are
 * bound here to the methods that answer them. TitleScene::Build lays the key visual first and adds
 * the other views later to the same canvas. Small helpers place the built-in pictures, and one
 * component moves nodes by a sine of the running time.
 */
#include "assets/built_in/built_in.h"
#include "core/boot/boot_loader.h"
#include "features/title/download_screen.h"
#include "features/title/title_menu_view.h"
#include "features/title/title_scene.h"
#include "features/title/title_user_policy_view.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/movie/opening_view.h"

namespace Orvane {
namespace {

// Moves its node to and fro for ever: `apply` gets a value that swings between -1 and 1.
class Swing : public Component {
public:
    // `seconds` is the length of a whole cycle. With 4 seconds the value is 0 at time 0, 1 after
    // one second, 0 after two and -1 after three.
    Swing(float seconds, std::function<void(Node&, float)> apply) : _seconds(seconds), _apply(std::move(apply)) {}

private:
    // The phase comes from the common clock, so nothing is summed up from frame to frame, and
    // swings of equal length keep in step however late one of them is made.
    void OnAnimate() override {
        _apply(GetNode(), static_cast<float>(std::sin(Time::Elapsed() / _seconds * 2 * std::numbers::pi)));
    }

    float _seconds;
    std::function<void(Node&, float)> _apply;
};

Built<Image> BuiltInPicture(Node& parent, std::string name, const std::string& path) {
    const auto picture = kit::Picture(parent, std::move(name));
    picture->SetSprite(BuiltIn::Picture(path));
    return picture;
}

// Darkens the foot of the screen, for the texts there.
void Shade(Node& parent, float height) {
    kit::Box(parent, "Shade", {.fill = {kit::Night.WithAlpha(0), kit::Night.WithAlpha(0.85f)}})
        .FillBottom(height)
        .PassThrough();
}

// Laid from back to front: the shade has to follow the pictures that it darkens.
void BuildKeyVisual(Node& canvas) {
    kit::Wallpaper(canvas);
    BuiltInPicture(canvas, "Ground", "title/ground").Fill();
    BuiltInPicture(canvas, "Members", "title/members").Fill();
    Shade(canvas, 200);
    // The swing sets the whole position, not an offset. This outer node therefore holds the place
    // at 174, and the picture inside moves between -4 and 4 around it.
    const auto logo = canvas.AddChild("Logo").At(0, 174);
    BuiltInPicture(logo, "Picture", "title/logo").Size(600, 237).With<Swing>(4.f, [](Node& node, float swing) {
        node.SetAnchoredPosition({0, 4 * swing});
    });
}

// The whole screen is the button.
Built<Button> StartButton(Node& canvas) {
    const auto button = kit::PlainButton(canvas, "ButtonStart").Fill();
    const ShapeStyle band{.fill = {kit::Dusk, kit::Navy}, .radii = 100, .borderWidth = 3, .borderColor = kit::Sun};
    const auto prompt = button.GetNode().AddChild("Prompt").Size(340, 56).At(0, -228);
    // The margin runs from -1 to -9, so the halo reaches 1 to 9 units beyond the prompt, while its
    // alpha runs from 0.1 to 0.5. Both follow the same value, so it is brightest when widest.
    kit::Pill(prompt, "Halo", kit::Sun).With<Swing>(1.6f, [](Node& node, float swing) {
        Place(node).Fill(-5 - 4 * swing);
        node.Get<Shape>().SetAlpha(0.3f + 0.2f * swing);
    });
    kit::Box(prompt, "Band", band).Fill();
    kit::Label(prompt, "Label", kit::Heading.Sized(26).In(kit::White), "タップしてスタート").Fill().Centered();
    return button;
}

}  // namespace

void Scene::TitleScene::Build(Node& root) {
    Core::BootLoader::AddTo(root);

    const auto canvas = Canvas::Create(root);
    BuildKeyVisual(canvas);
    // This button and the menu's stay hidden until EndDownload shows them, so the game cannot be
    // entered during start-up.
    _startButtonObject = StartButton(canvas).Hidden().OnClick({this, &TitleScene::OnClickStartButton});
    _titleMenuButtonObject = kit::ToneButton(canvas, "ButtonTitleMenu", "メニュー", kit::Tone::Paper, "menu")
                                 .Dock(Anchor::BottomRight, {152, 48}, {16, 20})
                                 .Hidden()
                                 .OnClick({this, &TitleScene::OnClickTitleMenuButton});
    _userIdText =
        kit::Label(canvas, "UserId", kit::Small.Bold().In(kit::White)).Dock(Anchor::BottomLeft, {240, 26}, {20, 38});
    _applicationVersionText =
        kit::Label(canvas, "Version", kit::Caption.In(kit::Mist)).Dock(Anchor::BottomLeft, {240, 24}, {20, 14});
    BuildProgress(canvas);

    // The download screen and the policy view hide themselves at the end of their own Build; the
    // menu and the resume window are hidden here.
    _downloadScreen = canvas->GetNode().Create<View::DownloadScreen>("DownloadScreen");
    _titleMenuPanel = canvas->GetNode().Create<View::TitleMenuView>("TitleMenu").Hidden();
    _titleUserPolicyView = canvas->GetNode().Create<View::TitleUserPolicyView>("UserPolicy");
    _openingView = canvas->GetNode().Create<View::OpeningView>("Opening");
    _popUpWindow = canvas->GetNode().Create<View::PopUpWindow>("Resume").Hidden();
}

void Scene::TitleScene::BuildProgress(Node& canvas) {
    _preDownloadText = kit::Label(canvas, "ProgressText", kit::Strong.Outlined()).Size(400, 32).At(0, -222);
    _preDownloadProgress = kit::Gauge(canvas, "Progress", kit::Tone::Sun, kit::Dusk).Size(400, 14).At(0, -252).Hidden();
}

void View::DownloadScreen::Build(Node& root) {
    Place(root).Fill();
    kit::Wallpaper(root);
    BuiltInPicture(root, "Ground", "title/ground").Fill();
    // Over the title screen, which stays beneath while the download runs.
    kit::Shade(kit::Box(root, "Veil", kit::Navy.WithAlpha(0.6f))).Fill();
    BuiltInPicture(root, "Logo", "title/logo").Size(400, 158).At(0, 176);
    const auto runners = root.AddChild("Runners").At(0, -36);
    // The absolute value turns the swing into hops: two in each half second, up to 6 units high
    // and never below the start.
    BuiltInPicture(runners, "Picture", "title/runners").Size(640, 220).With<Swing>(0.5f, [](Node& node, float swing) {
        node.SetAnchoredPosition({0, 6 * std::abs(swing)});
    });
    _progress = kit::Gauge(root, "Progress", kit::Tone::Sun, kit::Night).Size(640, 18).At(0, -172);
    _progressText = kit::Label(root, "ProgressText", kit::Strong.In(kit::White)).Size(640, 32).At(0, -210).Centered();
    root.SetActive(false);
}

void View::TitleMenuView::Build(Node& root) {
    struct Entry {
        const char *name, *icon, *label;
        kit::Tone tone;
        void (TitleMenuView::*onClick)();
    };
    using enum kit::Tone;
    // A row ties a tile's looks to its handler, so a new tile needs a row here and a method. The
    // tiles are made in this order.
    static constexpr Entry Entries[]{
        {"ButtonNews", "campaign", "お知らせ", Sky, &TitleMenuView::OnClickNewsButton},
        {"ButtonMigration", "phonelink_setup", "データ引き継ぎ", Sky, &TitleMenuView::OnClickMigrationButton},
        {"ButtonCacheClear", "delete_sweep", "キャッシュクリア", Sky, &TitleMenuView::OnClickCacheClearButton},
        {"ButtonSupportMail", "mail", "お問い合わせ", Paper, &TitleMenuView::OnClickSupportMailButton},
        {"ButtonBugSupportMail", "bug_report", "不具合報告", Paper, &TitleMenuView::OnClickBugSupportMailButton},
        {"ButtonFeedback", "rate_review", "ご意見・ご要望", Paper, &TitleMenuView::OnClickFeedbackPageButton},
    };
    // Three tiles and two gaps take 3 * 184 + 2 * 16 = 584 of the dialog's width of 680; two lines
    // take 2 * 104 + 20 = 228 of its height of 416. A seventh entry would start a third line and
    // need 352.
    constexpr Vec2 TileSize{184, 104};

    const auto dialog = kit::Dialog(root, {680, 416}, "メニュー");
    const auto grid = kit::Grid(dialog.content, "Entries",
                                {.cellSize = TileSize, .spacing = {16, 20}, .columns = 3, .alignment = Anchor::Center})
                          .Fill();
    for (const Entry& entry : Entries)
        kit::TileButton(grid, entry.name, entry.icon, entry.label, entry.tone, TileSize).OnClick({this, entry.onClick});
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &TitleMenuView::OnClickCloseButton});

    _cacheClearConfiromWindow = root.Create<PopUpWindow>("CacheClear").Hidden();
    _confirmSupportPopUpWindow = root.Create<PopUpWindow>("Support").Hidden();
    // The cautions are a list.
    _confirmSupportPopUpWindow->GetNode().FindDescendant("Text")->Get<Text>().SetAlignment(Anchor::Left);
}

void View::TitleUserPolicyView::Build(Node& root) {
    // A canvas of its own gives the view the dialog order.
    Canvas::AddTo(root, kit::Order::Dialog);
    const auto buttons = kit::Row(root, "Buttons", 24, Anchor::Center).FillBottom(52, 32);
    kit::SecondaryButton(buttons, "ButtonDisagree", "同意しない")
        .Size(200, 52)
        .OnClick({this, &TitleUserPolicyView::OnClickUserPolidyDisagreeButton});
    kit::PrimaryButton(buttons, "ButtonAgree", "同意する")
        .Size(200, 52)
        .OnClick({this, &TitleUserPolicyView::OnClickUserPolicyAgreeButton});
    root.SetActive(false);
}

}  // namespace Orvane
