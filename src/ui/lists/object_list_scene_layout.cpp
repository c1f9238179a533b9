/*
 * Builds the screen around a category list: the wallpaper and backdrop, the frame with its title
 * and back button, the row of switches and the empty panel below. The references it returns let
 * the calling screen put its list in the panel and anything else on the canvas.
 */
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/lists/object_list_scene.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View {

std::pair<Node&, Node&> ObjectListScene::BuildScreen(Node& root, Screen screen) {
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = ScreenFrame::Create(
        canvas, {.title = std::move(screen.title), .onBack = {this, &ObjectListScene::OnClickBackButton}});

    Node& tabs = kit::Row(canvas, "Categories", 6).Box(36, kit::HeaderHeight + 12, screen.tabsWidth, 44);
    for (Tab& tab : screen.tabs) {
        const auto button =
            tabs.Create<SwitchButton>(std::move(tab.name), std::move(tab.label)).Size(screen.tabWidth, 44);
        button->SetButtonAction(std::move(tab.onClick));
        _categoryButtons.emplace_back(tab.category, button);
    }
    _keepsSwitchesWithout = screen.keepsSwitchesWithout;

    // The top inset is the row's offset of 12 plus its height of 44, so the panel starts exactly
    // where the switches end.
    const auto panel = kit::Panel(canvas, "Panel").Fill({24, kit::HeaderHeight + 56, 24, kit::FooterHeight + 12});
    return {canvas, panel.GetNode()};
}

}  // namespace Orvane::View
