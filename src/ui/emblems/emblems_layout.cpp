/*
 * Builds the nodes of the title plate, the medal and the pop-up of earned titles, and stores the
 * references that the views' other methods use without a check, so Build must run first.
 */
#include "kit/kit.h"
#include "ui/emblems/emblem_notice.h"

namespace Orvane::View {

void EmblemView::Build(Node& root) {
    _buttonPanel = Place(root).Size(CellSize.x, CellSize.y).With<HitArea>().With<Button>();
    // Stays off until SetButton brings a callback.
    _buttonPanel->SetEnabled(false);
    _imagePanel = kit::Picture(root, "Panel").Fill();
    _imagePanel->SetFit(Image::Fit::Stretch);
    _imageRarityIcon = kit::Picture(root, "Medal").Dock(Anchor::Left, {48, 48}, {10, 0});
    // The left inset of 60 clears the medal, which ends at 10 + 48 = 58.
    _textName = kit::Label(root, "Name", kit::Strong.Sized(18)).Fill({60, 6, 12, 6}).Centered();
    _imageNewIcon = kit::Chip(root, "New", "NEW", kit::Coral).Dock(Anchor::TopRight, {48, 22}, {4, -2}).Hidden();
}

void EmblemMedalView::Build(Node& root) {
    Place(root).Size(240, 32);
    kit::Pill(root, "Back", kit::Ice).Fill({4, 2, 0, 2}).PassThrough();
    _imageRarityIcon = kit::Picture(root, "Medal").Dock(Anchor::Left, {32, 32});
    _textName = kit::Label(root, "Name", kit::Small.Bold()).Fill({38, 0, 8, 0});
}

void ResultGetEmblemPopUpWindowViw::Build(Node& root) { BuildList(root, 480, "称号を獲得しました"); }

// The list stretches its rows, and a plate must keep its shape.
EmblemView& ResultGetEmblemPopUpWindowViw::AddCell() {
    constexpr float Scale = 1.25f;
    // The row takes the scaled height, 64 * 1.25 = 80, since the plate inside is enlarged by the
    // same factor.
    Node& row = _contents->AddChild("Row").Size(0, EmblemView::CellSize.y * Scale);
    return *row.Create<EmblemView>("Emblem").Scaled(Scale);
}

}  // namespace Orvane::View
