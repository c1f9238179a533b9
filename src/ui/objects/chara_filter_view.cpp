/*
 * Shows one filter entry by name, plate colour and face, and reports a click with the object type
 * and member id last set. SetChara sets what the master tables supply at once, and ShowChara adds
 * the face, which may have to be loaded. All and General take a path of their own, since they
 * stand for no single member: a fixed name, a white plate and the group icon.
 */
#include "ui/objects/chara_filter_view.h"

#include "assets/pictures.h"
#include "config/define.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View {
namespace {

// An unknown id gives an empty name.
std::string MemberName(int charaId) {
    const auto chara = Domain::Tables().MasterChara()->TryFind(charaId);
    return chara ? chara->Name : "";
}

// White stands in for an unknown member and for one without a colour.
Color PersonalColor(int charaId) {
    const auto chara = Domain::Tables().MasterChara()->TryFind(charaId);
    return chara && !chara->PersonalColor.empty() ? DefineColor::HexToColor(chara->PersonalColor) : Colors::White;
}

}  // namespace

void CharaFilterView::SetChara(ObjectType objectType, int charaId) {
    _objectType = objectType;
    _charaId = charaId;
    const bool isPlain = charaId == All || charaId == General;
    if (isPlain) {
        _nameText->SetText(charaId == All ? "すべて" : "汎用");
    } else {
        _nameText->SetText(_isFullName ? Domain::Tables().MasterCharaProfile()->GetCharaName(charaId)
                                       : MemberName(charaId));
    }
    _image->SetColor(isPlain ? Colors::White : PersonalColor(charaId));
    // Null when the entry was built without an icon.
    if (_allIcon) _allIcon->SetActive(isPlain);
}

void CharaFilterView::ShowChara(ObjectType objectType, int charaId) {
    SetChara(objectType, charaId);
    // Past this point _iconImage is known to exist.
    if (!IsIconImage()) return;
    if (charaId == All || charaId == General) {
        Core::Pictures::Clear(_iconImage);
        UpdateImage(nullptr);
        return;
    }
    // Undoes the transparency left behind if the entry last showed All or General.
    _iconImage->SetColor(Colors::White);
    // Taken from the cache when it is there, and loaded otherwise.
    Core::Pictures::ShowCharaIcon(_iconImage, charaId);
}

void CharaFilterView::UpdateImage(Shared<Sprite> sprite) {
    if (!_iconImage) return;
    // The sprite is tested here because the next line moves it away.
    _iconImage->SetColor(sprite ? Colors::White : Colors::Clear);
    _iconImage->SetSprite(std::move(sprite));
}

void CharaFilterView::OnClickButton() {
    PlaySE(DefineSE::CONFIRM);
    if (_callback) _callback(_objectType, _charaId);
}

}  // namespace Orvane::View
