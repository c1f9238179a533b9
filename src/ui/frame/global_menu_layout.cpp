/*
 * Builds the menu button and the hidden panel that it opens: place tiles, service buttons, a
 * banner area and the header with its close and match buttons. Two constant tables pair each
 * button's name and label with a GlobalMenuView handler, and BuildPlaces and BuildServices turn
 * the rows into buttons bound to this menu. Tiles needed later are then looked up by their table
 * names. The menu button gets its own handler only in GlobalMenuView::Initialize.
 */
#include "kit/kit.h"
#include "ui/frame/global_menu_view.h"
#include "ui/frame/header_gauges.h"

namespace Orvane::View {
namespace {

using kit::Tone;
using Menu = GlobalMenuView;

constexpr float Margin = 16, Gap = 8;
constexpr Vec2 TileSize{120, BannerSize.y}, ServiceSize{150.5f, 48};
// A tile is as high as a banner, so three rows of tiles with their two gaps match a column of
// three banners beside them.
constexpr float TilesHeight = 3 * TileSize.y + 2 * Gap;

struct Entry {
    const char *name, *label;
    // A member pointer holds no instance, which lets the tables be constants; the menu itself is
    // bound when the button is made.
    void (Menu::*onClick)();
    const char* icon = "";
    Tone tone = Tone::Paper;
};

// Fifteen entries fill the grid's five columns and three rows exactly; a sixteenth would need a
// fourth row, for which TilesHeight has no space. BuildPlaces finds four of these tiles by name
// and uses the results unchecked, so a renamed entry must be renamed there too.
constexpr Entry Places[] = {
    {"MenuHome", "部室", &Menu::OnClickHomeButton, "home", Tone::Sun},
    {"MenuPractice", "練習", &Menu::OnClickPracticeButton, "sports_soccer", Tone::Grass},
    {"MenuTeamEdit", "チーム編成", &Menu::OnClickTeamEditButton, "verified_user", Tone::Sky},
    {"MenuOrvaneMap", "マップ", &Menu::OnClickOrvaneMapButton, "favorite", Tone::Pink},
    {"MenuGacha", "ガチャ", &Menu::OnClickGachaButton, "card_giftcard", Tone::Coral},
    {"MenuClubMemberList", "部員一覧", &Menu::OnClickClubMemberListButton, "groups"},
    {"MenuItem", "アイテム", &Menu::OnClickItemButton, "work"},
    {"MenuChallenge", "チャレンジ", &Menu::OnClickChallengeButton, "emoji_events"},
    {"MenuPost", "ポスト", &Menu::OnClickPostButton, "mail"},
    {"MenuFriend", "フレンド", &Menu::OnClickFriendButton, "person_add"},
    {"MenuRoom", "ルーム", &Menu::OnClickRoomButton, "weekend"},
    {"MenuExchange", "交換所", &Menu::OnClickExchangeSceneButton, "storefront"},
    {"MenuAlbum", "アルバム", &Menu::OnClickAlbumButton, "photo_library"},
    {"MenuBook", "図鑑", &Menu::OnClickBookButton, "menu_book"},
    {"MenuEmblem", "称号", &Menu::OnClickEmblemButton, "military_tech"},
};

// Eleven entries take two rows of six columns, the height that BuildServices reserves, with one
// place free. The serial code comes last, so hiding it leaves no hole between the others. Icon and
// tone keep their defaults, as BuildServices does not read them.
constexpr Entry Services[] = {
    {"MenuConfig", "設定", &Menu::OnClickConfigButton},
    {"MenuHelp", "ヘルプ", &Menu::OnClickHelpButton},
    {"MenuPostHistory", "受け取り履歴", &Menu::OnClickPostHistorytButton},
    {"MenuMigration", "データ引き継ぎ", &Menu::OnClickMigrationButton},
    {"MenuUserPolicy", "利用規約", &Menu::OnClickUserPolicyButton},
    {"MenuTitle", "タイトルへ", &Menu::OnClickTitleButton},
    {"MenuInquiry", "お問い合わせ", &Menu::OnClickInquiryReportButton},
    {"MenuTrouble", "不具合報告", &Menu::OnClickTroubleReportButton},
    {"MenuFeedback", "ご意見・ご要望", &Menu::OnClickFeedbackPageButton},
    {"MenuSocial", "公式アカウント", &Menu::OnClickTwitterButton},
    {"MenuSerialCode", "シリアルコード", &Menu::OnClickSerialCodeButton},
};

// Opening and closing happen under the same finger.
Built<Button> CornerButton(Node& parent, std::string name, std::string icon, Tone tone) {
    return kit::IconButton(parent, std::move(name), std::move(icon), tone).Dock(Anchor::TopRight, {68, 48}, {12, 4});
}

Built<Text> AttentionMark(Node& button) {
    return kit::Badge(button, "Badge", "!").Dock(Anchor::TopLeft, {24, 24}, {-10, -2});
}

}  // namespace

Built<Button> BannerButton(Node& parent, std::string name) {
    const auto picture = kit::Thumbnail(parent, std::move(name)).Size(BannerSize.x, BannerSize.y);
    picture->SetBlocksPointer(true);
    return picture.With<Button>();
}

void GlobalMenuView::Build(Node& root) {
    Place(root).Fill();
    _bannerActions = root.Add<BannerActions>();
    _menuButton = CornerButton(root, "ButtonMenu", "menu", Tone::Sky);
    // As a child of the button, the mark goes with it when ScreenFrame::Build moves the button to
    // the header.
    _soccerGameImageObject = AttentionMark(_menuButton->GetNode()).Hidden();

    // SlideIn fetches this opacity group to fade the whole panel as one.
    _globalMenu = root.AddChild("MenuPanel").Hidden().With<OpacityGroup>();
    Canvas::AddTo(*_globalMenu, kit::Order::Menu);
    kit::Scrim(*_globalMenu);
    // The screen's own bars would show through.
    kit::Box(*_globalMenu, "FooterCover", kit::Navy).FillBottom(kit::FooterHeight);
    kit::Box(*_globalMenu, "HeaderCover", kit::Navy).FillTop(kit::HeaderHeight);
    const auto header = kit::HeaderBar(*_globalMenu, "メニュー");
    _closeButton =
        CornerButton(header, "ButtonMenuClose", "close", Tone::Paper).OnClick({this, &Menu::OnClickCloseButton});
    // The close button ends 80 units from the right edge, so an inset of 96 leaves 16 between the
    // two. ShowIconBadge shows this button when there is an encounter.
    _soccerGameButton = kit::ToneButton(header, "MenuSoccerGame", "練習試合", Tone::Coral, "sports")
                            .Dock(Anchor::Right, {168, 48}, {96, 0})
                            .OnClick({this, &Menu::OnClickSoccerGameButton})
                            .Hidden();
    _soccerGameButtonBadgeObject = AttentionMark(*_soccerGameButton);

    // SlideIn moves only this group, so the scrim, the covers and the header stay in place while
    // the panel slides.
    _sheet = kit::Group(*_globalMenu, "Sheet");
    const auto panel = kit::Panel(*_sheet, "Panel").Fill({24, kit::HeaderHeight + 12, 24, 12});
    BuildPlaces(panel);
    BuildServices(panel);

    const auto banners =
        kit::Well(panel, "BannerArea").Dock(Anchor::TopRight, {BannerSize.x, TilesHeight}, Vec2(Margin));
    // ShowCurrentBanners hides the hint while at least one banner is showing.
    _noBannerHint = kit::Label(banners, "Hint", kit::Small.In(kit::Slate), "お知らせはありません").Fill().Centered();
    _bannerParentObject = kit::Column(banners, "Banners", Gap).Fill();
}

void GlobalMenuView::BuildPlaces(Node& panel) {
    Node& grid = kit::Grid(panel, "Places", {.cellSize = TileSize, .spacing = Vec2(Gap), .columns = 5})
                     .Box(Margin, Margin, 5 * TileSize.x + 4 * Gap, TilesHeight);
    for (const Entry& entry : Places)
        kit::TileButton(grid, entry.name, entry.icon, entry.label, entry.tone, TileSize).OnClick({this, entry.onClick});

    // Inset, so that the next tile does not cover it.
    const auto badgeOn = [&](const char* tile) {
        return grid.FindChild(tile)->Create<IconBadgeView>("Badge").Fill({0, 6, 12, 0});
    };
    _postBadge = badgeOn("MenuPost");
    _challengeBadge = badgeOn("MenuChallenge");
    _dailyGachaBadge = badgeOn("MenuGacha");
    _friendBadge = badgeOn("MenuFriend");
    _gachaButton = grid.FindChild("MenuGacha")->Get<Button>();
}

void GlobalMenuView::BuildServices(Node& panel) {
    // The tiles end at Margin + TilesHeight. The line lies one Margin below that, and the -1
    // centres its thickness of 2 there.
    kit::Divider(panel).FillTop(2, {Margin, TilesHeight + 2 * Margin - 1, Margin, 0});
    Node& grid = kit::Grid(panel, "Services", {.cellSize = ServiceSize, .spacing = Vec2(Gap), .columns = 6})
                     .FillBottom(2 * ServiceSize.y + Gap, Margin);
    for (const Entry& entry : Services) {
        const auto button = kit::SecondaryButton(grid, entry.name, entry.label).OnClick({this, entry.onClick});
        kit::LabelOf(*button).SetFontSize(kit::Small.size);
    }
    // Kept so that Initialize can hide the button when the setting is 0.
    _toSerialPageObject = grid.FindChild("MenuSerialCode");
}

}  // namespace Orvane::View
