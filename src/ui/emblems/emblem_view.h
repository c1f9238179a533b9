// How a title is shown: as a plate in lists and dialogs, and as a medal beside a coach's name.
#pragma once

#include <map>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Emblem;
}

namespace Orvane::View {

class EmblemSpriteStorage {
public:
    void LoadSprites();
    // None for an unknown rarity, and before LoadSprites.
    Shared<Sprite> GetIconSprite(int rarity) const { return Find(_iconSpriteDictionary, rarity); }
    Shared<Sprite> GetPanelSprite(int rarity) const { return Find(_panelSpriteDictionary, rarity); }

private:
    using Sprites = std::map<int, Shared<Sprite>>;

    void SetSpriteInStorage(int rarity, const std::string& iconName, const std::string& panelName);
    static Shared<Sprite> Find(const Sprites& sprites, int rarity);

    Sprites _iconSpriteDictionary, _panelSpriteDictionary;
};

class EmblemView : public ViewComponent {
public:
    static constexpr Vec2 CellSize{288, 64};

    void Build(Node& root);
    // A title that is not owned, and so none, is greyed and keeps its name to itself. `isDetail` leaves the new mark
    // as it is.
    void SetEmblemObject(Shared<Domain::Emblem> emblem, int rarity, std::string name,
                         const EmblemSpriteStorage& storage, bool isDetail);
    // A tap passes the cell's title id, and its title or none. Without a callback the cell takes no taps.
    void SetButton(Callback<int, Shared<Domain::Emblem>> onClick);
    void SetEmblemId(int emblemId) { _emblemId = emblemId; }
    void HideNewIcon() { _imageNewIcon->SetActive(false); }
    void SetNewIconActive(bool isDetail);
    bool IsGetEmblem() const { return static_cast<bool>(_emblem); }
    int EmblemRarity() const { return _rarity; }
    void SetAcitve(bool isActive) { SetActive(isActive); }

private:
    Ref<Image> _imagePanel, _imageRarityIcon;
    Ref<Text> _textName;
    Ref<Button> _buttonPanel;
    Ref<Node> _imageNewIcon;
    Shared<Domain::Emblem> _emblem;
    int _rarity = 0, _emblemId = 0;
};

// It comes 240 by 32, on a light pill of its own, and may be given any width.
class EmblemMedalView : public ViewComponent {
public:
    void Build(Node& root);
    void SetEmblemObject(int rarity, std::string name, const EmblemSpriteStorage& storage);
    void SetAcitve(bool isActive) { SetActive(isActive); }

private:
    Ref<Image> _imageRarityIcon;
    Ref<Text> _textName;
};

}  // namespace Orvane::View
