/*
 * Puts values that the caller has worked out into one entry's widgets. The entry keeps no copy of
 * them, and each picture or text setter replaces what an earlier fill left, so a row can be filled
 * again for other data.
 */
#include "features/story/menu/story_select_view.h"

#include "assets/pictures.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Clubroom {

namespace Pictures = Core::Pictures;

void StorySelectView::SetButtonCallBack(Callback<> callback) { _button->OnClick().Set(std::move(callback)); }
void StorySelectView::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }
void StorySelectView::SetKeyButtonCallBack(Callback<> callback) { _keyButton->OnClick().Set(std::move(callback)); }
void StorySelectView::SetKeyActive(bool isActive) { _keyButton->SetActive(isActive); }

void StorySelectView::SetText(std::string frontal, std::string title, std::string consumeCP) {
    // An empty line is switched off rather than left blank; the CP text stays active even when
    // empty.
    _frontalText->SetActive(!frontal.empty());
    _frontalText->SetText(std::move(frontal));
    _titleText->SetActive(!title.empty());
    _titleText->SetText(std::move(title));
    _thisCosumeCPText->SetText(std::move(consumeCP));
}

void StorySelectView::SetSymbolChara(int charaId) {
    // Cleared before the id is checked, so id 0 leaves no earlier member's picture behind.
    Pictures::Clear(_symbolImage);
    _symbolImage->SetActive(charaId > 0);
    if (charaId > 0) Pictures::ShowCharaCostume(_symbolImage, charaId, 0, 0);
}

void StorySelectView::SetScenery(int bgId) {
    Pictures::Clear(_sceneryImage);
    Pictures::ShowBackground(_sceneryImage, bgId);
    for (const auto& [charaId, image] : _leads) Pictures::ShowCharaCostume(image, charaId, 0, 0);
}

void StorySelectView::SetComingSoonActive(bool isActive) { Bar(*_comingSoonMark, isActive); }

void StorySelectView::SetNeedUserRankActive(bool isActive, int needRank) {
    Bar(*_needRankMark, isActive);
    if (isActive) _needRankText->SetText(fmt::format("監督ランク{}で解放", needRank));
}

// Hiding a mark gives back neither the action nor the new mark, so a row that is filled again
// needs both set anew.
void StorySelectView::Bar(Node& mark, bool isActive) {
    mark.SetActive(isActive);
    if (!isActive) return;
    _button->OnClick().Clear();
    SetActiveNew(false);
}

}  // namespace Orvane::View::Clubroom
