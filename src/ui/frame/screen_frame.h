// What surrounds every main screen: the header with its title, back button, gauges and menu button, the global menu,
// and the footer. It draws over the screen's own canvas and under its dialogs.
//
//     // In the scene's Build:
//     _frame = ScreenFrame::Create(canvas, {.title = "ポスト", .onBack = {this, &PostScene::OnBack}, .hasCP = true});
//     // In its Start, once start-up is over:
//     _frame->Initialize();
#pragma once

#include "ui/frame/footer_info_bar.h"
#include "ui/frame/global_menu_view.h"
#include "ui/frame/header_gauges.h"

namespace Orvane::View {

class ScreenFrame : public ViewComponent {
public:
    struct Options {
        std::string title;
        // Without it there is no back button. It plays its own sound.
        Callback<> onBack;
        bool hasCP = false, hasSStar = false;
        bool hasMenu = true, hasFooter = true;
    };

    static Ref<ScreenFrame> Create(Node& parent, Options options);

    void Build(Node& root, const Options& options);
    // Sets the menu up, starts the footer with the scene's fixed text, and draws the gauges.
    void Initialize();
    // After CP or S-stars have changed.
    void RefreshGauges();
    // Whether the menu or the gauge's recovery dialog lies over the screen.
    bool IsCovering() const;

    void SetTitle(std::string title);
    // For Build: a further readout in the gauges' style, to the left of them. Gives the text of its value.
    Built<Text> AddCounter(std::string name, std::string caption, float width = 176);
    // The row that holds the gauges, gathered at the right. A child of sibling index 0 comes leftmost.
    Node& HeaderRow() const { return *_headerRow; }
    // The whole bar, menu button included.
    Node& Header() const { return *_header; }

    // Each is empty on a screen that has none.
    Ref<Button> BackButton() const { return _backButton; }
    Ref<GlobalMenuView> Menu() const { return _globalMenuView; }
    Ref<FooterInfoBar> Footer() const { return _footerInfoBar; }
    Ref<UserCPView> CP() const { return _userCPView; }
    Ref<UserSStarView> SStar() const { return _userSStarView; }

private:
    Ref<Node> _header, _headerRow;
    Ref<Text> _title;
    Ref<Button> _backButton;
    Ref<GlobalMenuView> _globalMenuView;
    Ref<FooterInfoBar> _footerInfoBar;
    Ref<UserCPView> _userCPView;
    Ref<UserSStarView> _userSStarView;
};

}  // namespace Orvane::View
