/*
 * Dresses a figure in two steps. LoadSdCharaImage picks the kit from the member's id, takes body
 * and shadow from that kit's sheet at once and asks for the head, and OnHead makes both visible
 * when the head arrives. The current id ties the steps together: each head request remembers the
 * id it was made for and is ignored if the figure has changed since. SetActionBodySprite relies on
 * the id and sheet left by LoadSdCharaImage, so it has to come after it.
 */
#include "features/minigame/games/sd_chara_object_view.h"

#include "assets/loaders/game_asset_manager.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::SoccerGame {
namespace {

// Both ends of a row belong to it.
struct BodyRow {
    int first, last;
    int bodyType;
};

// The opponents' blocks of four, the three club members who wear the second kit, then a row for each school of the
// sample league, whose members are numbered 10000 + 100 × school. Schools past the first three wear kits of their
// own beyond the four named types.
constexpr BodyRow BodyRows[]{
    {10014, 10017, 3}, {10018, 10021, 4}, {10038, 10041, 2}, {15, 17, 2},       {10101, 10199, 3},
    {10201, 10299, 4}, {10301, 10399, 5}, {10401, 10499, 2}, {10501, 10599, 6}, {10601, 10699, 7},
};

void SetTint(Image& image, float alpha) { image.SetColor({1, 1, 1, alpha}); }

}  // namespace

void SdCharaObjectView::SetUp(Image& head, Image& body, Image& shadow, Image* actionHead, Image* actionBody) {
    _imageHead = head;
    _imageBody = body;
    _imageShadow = shadow;
    _actionHead = actionHead;
    _actionBody = actionBody;
}

// Takes the first row that holds the id: 16 gives 2, 10205 gives 4, and 10022 lies in no row and
// falls back to the club's kit, 1. The rows do not overlap, so their order does not matter; a new
// row should keep it that way.
int SdCharaObjectView::BodyTypeOf(int charaId) {
    for (const BodyRow& row : BodyRows)
        if (charaId >= row.first && charaId <= row.last) return row.bodyType;
    return static_cast<int>(SdCharaBodyType::HARUHARA);
}

// The resting pose of a field player is NORMAL_SETUP, number 5, and not NORMAL_STAND.
int SdCharaObjectView::GetImageMultipleId(bool isAction, bool isGK) {
    using enum SdCharaImageId;
    if (isAction) return static_cast<int>(isGK ? GK_ACTION : NORMAL_ACTION);
    return static_cast<int>(isGK ? GK_STAND : NORMAL_SETUP);
}

// A block is four ids long: for a start of 10018, the id 10021 has offset 3 and belongs to it,
// while 10022 has offset 4 and does not.
bool SdCharaObjectView::IsNpcId(NpcCharacterStartID npcIdStart) const {
    const int offset = _charaId - static_cast<int>(npcIdStart);
    return offset >= 0 && offset <= 3;
}

// Sprites are found by name: body type 4 with GK_ACTION is chara_body_00004_3. The result is null
// when the loaded sheet has no such sprite.
Shared<Sprite> SdCharaObjectView::BodySprite(SdCharaImageId id) const {
    const std::string name = fmt::format("chara_body_{:05}_{}", _bodyType, static_cast<int>(id));
    for (const Shared<Sprite>& sprite : _sprites)
        if (sprite->name == name) return sprite;
    return {};
}

void SdCharaObjectView::LoadSdCharaImage(int charaId, bool isAction, bool isGK) {
    // Set before the head is asked for, since the callback compares its own id with this one.
    _charaId = charaId;
    _isLoad = false;
    SetTint(*_imageHead, 0);
    SetTint(*_imageBody, 0);
    if (_actionBody) _actionBody->SetActive(false);

    _bodyType = BodyTypeOf(charaId);
    const auto imageId = static_cast<SdCharaImageId>(GetImageMultipleId(isAction, isGK));
    // The sheet has to be in place before BodySprite is called, which searches nothing else.
    _sprites = kit::BuiltInSheet(fmt::format("{}chara_body_{:05}", BodySheetFolder, _bodyType));
    _imageBody->SetSprite(BodySprite(imageId));
    _imageShadow->SetSprite(BodySprite(SdCharaImageId::SHADOW));

    // The body waits for the head, so that a figure never stands headless. A head asked for an earlier figure is
    // dropped.
    Core::GameAssetManager::CreateInstance()->LoadCharaSdHeadImage(charaId,
                                                                   {this, [this, charaId](Shared<Sprite> sprite) {
                                                                        if (charaId == _charaId)
                                                                            OnHead(std::move(sprite));
                                                                    }});
}

void SdCharaObjectView::OnHead(Shared<Sprite> sprite) {
    _isLoad = true;
    _imageHead->SetSprite(std::move(sprite));
    SetTint(*_imageHead, 1);
    // A body without a sprite stays transparent, yet the figure counts as loaded, so a game that
    // waits for it can go on.
    if (_imageBody->GetSprite()) SetTint(*_imageBody, 1);
}

// The action head comes by its own request, which IsLoad does not cover: a figure may count as
// loaded while this head is still transparent.
void SdCharaObjectView::SetActionBodySprite(bool isGK) {
    if (_actionHead) {
        SetTint(*_actionHead, 0);
        const int charaId = _charaId;
        Core::GameAssetManager::CreateInstance()->LoadCharaSdHeadImage(charaId,
                                                                       {this, [this, charaId](Shared<Sprite> sprite) {
                                                                            if (charaId != _charaId || !_actionHead)
                                                                                return;
                                                                            _actionHead->SetSprite(std::move(sprite));
                                                                            SetTint(*_actionHead, 1);
                                                                        }});
    }
    if (_actionBody) {
        _actionBody->SetSprite(BodySprite(isGK ? SdCharaImageId::GK_ACTION : SdCharaImageId::NORMAL_ACTION));
        SetTint(*_actionBody, 1);
    }
}

// Works from the absolute width, so repeated calls do not flip the figure back: 0.8 becomes -0.8,
// stays -0.8 when mirrored again, and returns to 0.8.
void SdCharaObjectView::SetMirrored(bool isMirrored) {
    Vec3 scale = GetNode().LocalScale();
    scale.x = std::abs(scale.x) * (isMirrored ? -1.0f : 1.0f);
    GetNode().SetLocalScale(scale);
}

}  // namespace Orvane::View::SoccerGame
