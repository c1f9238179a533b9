/*
 * Builds an icon with two lines of text beside it: the icon spans 8 to 64, the texts 72 to 268 of
 * the 280 width.
 */
#include "features/minigame/games/chara_status_views.h"
#include "kit/kit.h"

namespace Orvane::View::SoccerGame {

void CharaStatusPanel::Build(Node& root) {
    const auto panel = kit::Panel(root, "Panel").Fill();
    Place(root).Size(280, 72);
    _imageIcon = kit::Thumbnail(panel, "ImageIcon").Dock(Anchor::Left, {56, 56}, {8, 0});
    _textName = kit::FittedLabel(panel, "TextName", kit::Strong).Box(72, 8, 196, 28);
    _textStatus = kit::FittedLabel(panel, "TextStatus", kit::Body.In(kit::Slate)).Box(72, 38, 196, 26);
}

}  // namespace Orvane::View::SoccerGame
