/*
 * Fills the plate and the medal of a title with sprites picked by rarity. EmblemSpriteStorage has
 * to load its sprites before a view asks for them, since a lookup that finds nothing gives none.
 * The plate also keeps the title itself, which decides its tint, its text and its new mark.
 */
#include "ui/emblems/emblem_view.h"

#include "domain/social/emblem.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View {
namespace {

constexpr Color NotOwnedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void EmblemSpriteStorage::LoadSprites() {
    // The order of the metals sets the keys and must match EmblemRarityType: rarity 3 gets
    // ui_emblem_gold_icon and ui_emblem_gold_panel.
    for (int rarity = 1; const char* metal : {"bronze", "silver", "gold", "platinum"})
        SetSpriteInStorage(rarity++, fmt::format("ui_emblem_{}_icon", metal), fmt::format("ui_emblem_{}_panel", metal));
}

void EmblemSpriteStorage::SetSpriteInStorage(int rarity, const std::string& iconName, const std::string& panelName) {
    constexpr const char* Folder = "Textures/UI/Emblem/";
    _iconSpriteDictionary[rarity] = kit::BuiltInSprite(Folder + iconName);
    _panelSpriteDictionary[rarity] = kit::BuiltInSprite(Folder + panelName);
}

Shared<Sprite> EmblemSpriteStorage::Find(const Sprites& sprites, int rarity) {
    return sprites.contains(rarity) ? sprites.at(rarity) : nullptr;
}

void EmblemView::SetEmblemObject(Shared<Domain::Emblem> emblem, int rarity, std::string name,
                                 const EmblemSpriteStorage& storage, bool isDetail) {
    _emblem = std::move(emblem);
    _rarity = rarity;
    _imagePanel->SetColor(_emblem ? Colors::White : NotOwnedTint);
    _imagePanel->SetSprite(storage.GetPanelSprite(rarity));
    _imageRarityIcon->SetSprite(storage.GetIconSprite(rarity));
    _textName->SetText(_emblem ? std::move(name) : "？？？？？");
    // Reads _emblem, so it has to follow the assignment above.
    SetNewIconActive(isDetail);
}

void EmblemView::SetNewIconActive(bool isDetail) {
    if (!isDetail) _imageNewIcon->SetActive(_emblem && _emblem->NewFlag() == 1);
}

void EmblemView::SetButton(Callback<int, Shared<Domain::Emblem>> onClick) {
    // Tests onClick before the next line moves it away.
    _buttonPanel->SetEnabled(static_cast<bool>(onClick));
    // The id and title are read at the tap, so later changes to the cell count. SetEmblemObject
    // does not set the id, which stays 0 until SetEmblemId.
    _buttonPanel->OnClick().Set({this, [this, onClick = std::move(onClick)] { onClick(_emblemId, _emblem); }});
}

void EmblemMedalView::SetEmblemObject(int rarity, std::string name, const EmblemSpriteStorage& storage) {
    _imageRarityIcon->SetSprite(storage.GetIconSprite(rarity));
    _textName->SetText(std::move(name));
}

}  // namespace Orvane::View
