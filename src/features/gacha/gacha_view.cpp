/*
 * Fills the page of one gacha from its domain object and passes the presses of its buttons on to
 * the scene. Initialize binds the buttons and calls UpdateGacha, which works out every button,
 * text and price afresh; OnUpdate repeats that about once a second for gachas that change with the
 * day. The number of draws worked out there is kept for the multi buttons to send. LoadAsset has
 * to finish before the banners begin to turn. From then on OnUpdate counts frames, and both a
 * scroll by hand and an automatic one restart the count through OnSnapStart.
 */
#include "features/gacha/gacha_view.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "domain/common/sources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/gacha/gacha_scene.h"
#include "kit/kit.h"
#include "ui/widgets/scroll_views.h"
#include "util/string_utility.h"

namespace Orvane::View::Gacha {
namespace {

using Domain::TimeUtil::GetNowDateTime;

std::string Daily() { return Domain::TimeUtil::GetDaily(GetNowDateTime()); }

// The clock is read once, so that the next game day and the time left until it are reckoned from
// the same moment.
std::string TimeLeft() {
    const auto now = GetNowDateTime();
    return Domain::TimeUtil::GetLeftTimeString(Domain::TimeUtil::GetNextDailyDateTime(now) - now, false, false);
}

std::string Grouped(int number) { return Halvery::StringUtility::getValueCommaStr(number); }

// Accepts a null node, for parts that a page may have been built without.
void Show(const Ref<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

// A price stands under its button: with no button, or nothing to say, it goes too.
void ShowPrice(const Button& button, Text& cost) {
    // Reads the button's own switch and the text as they stand, so both have to be set before the
    // call.
    cost.GetNode().Parent()->SetActive(button.GetNode().IsActiveSelf() && !cost.GetText().empty());
}

}  // namespace

void GachaBannerShortCutView::SetActive(bool active) {
    _selectedObject->SetActive(active);
    _noSelectObject->SetActive(!active);
}

// The draw, reset and contents handlers read _gacha and _multiRollCount when pressed, not when
// bound. UpdateGacha can therefore replace either without binding them again.
void GachaView::Initialize(Ref<Scene::GachaScene> gachaScene, Shared<Domain::Gacha> gacha) {
    _gachaScene = std::move(gachaScene);
    _gacha = std::move(gacha);
    _textGachaName->SetText(_gacha->Name());
    _buttonGachaSingle->OnClick().Set({this, [this] { _gachaScene->OnButtonGacha(_gacha, 1); }});
    _buttonGachaSinglePayDaily->OnClick().Set({this, [this] { _gachaScene->OnButtonGachaPayDaily(_gacha, 1); }});
    _buttonGachaMulti->OnClick().Set({this, [this] { _gachaScene->OnButtonGacha(_gacha, _multiRollCount); }});
    _buttonGachaMultiPayDaily->OnClick().Set(
        {this, [this] { _gachaScene->OnButtonGachaPayDaily(_gacha, _multiRollCount); }});
    if (_buttonReset) _buttonReset->OnClick().Set({this, [this] { _gachaScene->OnButtonReset(_gacha); }});
    _buttonContent->OnClick().Set({this, [this] { _gachaScene->OnButtonContents(_gacha); }});
    UpdateGacha(_gacha);
    // Both stay hidden until LoadAsset. The dot remains a mere template, which is why each clone
    // is switched on there.
    _bannerImageBase->SetActive(false);
    _bannerShortCutBase->GetNode().SetActive(false);
}

// Takes its own share of the gacha, so UpdateDaily can pass in _gacha itself. The states and texts
// of the buttons come first, since the areas and prices at the end are derived from them.
void GachaView::UpdateGacha(Shared<Domain::Gacha> gacha) {
    _gacha = std::move(gacha);
    const Domain::Gacha& g = *_gacha;
    const std::string daily = Daily();

    // The single draw.
    bool isSingleShown = true;
    std::string line;
    // A free draw has its remaining count where the price would be. The daily limit goes before
    // the total one, and with neither the line stays empty and the button usable. With 3 left the
    // line reads あと3回; with 0 the button stays visible but cannot be pressed.
    if (g.IsConsumeTypeFree()) {
        bool isUnavailable = false;
        std::optional<int> left;
        if (g.DailyLimitCount() >= 1) {
            left = g.GetDailyLimitLeft();
        } else if (g.TotalLimitCount() >= 1) {
            left = g.GetTotalLimitLeft();
        }
        if (left) {
            line = fmt::format("あと{0}回", Grouped(*left));
            isUnavailable = *left < 1;
        }
        _buttonGachaSingle->SetActive(true);
        _buttonGachaSingle->SetInteractable(!isUnavailable);
        _buttonGachaSingleNoneObj->SetActive(isUnavailable);
        Show(_costObjectGachaSingle, false);
    } else if (g.ConsumeNum() != 0) {
        _buttonGachaSingle->SetActive(true);
        _buttonGachaSingle->SetInteractable(true);
        line = fmt::format("{0} 消費", Grouped(g.ConsumeNum()));
        _buttonGachaSingleNoneObj->SetActive(false);
        Show(_costObjectGachaSingle, true);
    } else {
        // A gacha that is not free and has a price of 0 offers no single draw.
        _buttonGachaSingle->SetActive(false);
        isSingleShown = false;
    }
    _textGachaSingle->SetText("1回ガチャ");
    _textGachaSingleConsume->SetText(line);

    // The paid-only single draw.
    const bool hasPaySingle = g.PayDailySingleConsumeNum() >= 0 && g.PayDailySingleLimit() >= 0;
    _buttonGachaSinglePayDaily->SetActive(hasPaySingle);
    if (hasPaySingle) {
        const int left = g.GetPayDailyLimitLeft(daily, 1);
        _textGachaSinglePayDaily->SetText(left < 1 ? fmt::format("{0}\n1回ガチャ", TimeLeft())
                                                   : fmt::format("本日あと{0}回\n1回ガチャ", left));
        _buttonGachaSinglePayDaily->SetInteractable(left >= 1);
        _buttonGachaSinglePayDailyNoneObj->SetActive(left < 1);
        _textGachaSinglePayDailyConsume->SetText(fmt::format("{0} 消費", g.PayDailySingleConsumeNum()));
    } else {
        _textGachaSinglePayDaily->SetText("1回ガチャ");
        _textGachaSinglePayDailyConsume->SetText("");
    }

    // How many the multi draws offer.
    int n = g.MultiRollCount();
    // A box too small for a full multi draw offers none, whereas a limit merely shortens it. With
    // a multi draw of 10, a box total of 7 gives 0, but 4 draws left under a limit give 4.
    if (g.IsBoxGacha() && g.GetTotalNum() >= 1 && g.GetTotalNum() < n) n = 0;
    if (g.DailyLimitCount() >= 1) {
        n = std::min(n, g.GetDailyLimitLeft());
    } else if (g.TotalLimitCount() >= 1) {
        n = std::min(n, g.GetTotalLimitLeft());
    }
    // The multi buttons send this number, so it has to match the one in their labels and prices
    // below.
    _multiRollCount = n;

    bool hasMulti = false;
    if (n >= 2 && g.ConsumeNum() != 0) {
        hasMulti = true;
        _buttonGachaMulti->SetActive(true);
        _textGachaMulti->SetText(fmt::format("{0}回ガチャ", Grouped(n)));
        _multiConfirmObj->SetActive(g.ExtraMultiConfrim() == 1);
        // The ordinary multi draw costs the single price times the draws: 300 each for 4 draws
        // reads 1200.
        _textGachaMultiConsume->SetText(fmt::format("{0} 消費", g.ConsumeNum() * n));
        _buttonGachaMultiNoneObj->SetActive(false);
    } else {
        _buttonGachaMulti->SetActive(false);
    }

    bool hasPayMulti = false;
    // Unlike the ordinary multi draw, this one has a price for the whole set, which is not
    // multiplied by n. Its limit is looked up for n draws, and once that is used up the label
    // counts down to the next game day.
    if (n >= 2 && g.PayDailyMultiConsumeNum() >= 0 && g.PayDailyMultiLimit() >= 0) {
        hasPayMulti = true;
        _buttonGachaMultiPayDaily->SetActive(true);
        const int left = g.GetPayDailyLimitLeft(daily, n);
        _textGachaMultiPayDaily->SetText(left < 1 ? fmt::format("{0}\n{1}回ガチャ", TimeLeft(), n)
                                                  : fmt::format("あと{0}回\n{1}回ガチャ", left, n));
        _buttonGachaMultiPayDaily->SetInteractable(left >= 1);
        _buttonGachaMultiPayDailyNoneObj->SetActive(left < 1);
        _textGachaMultiPayDailyConsume->SetText(fmt::format("{0} 消費", g.PayDailyMultiConsumeNum()));
        _multiPayConfirmObj->SetActive(g.ExtraMultiConfrim() == 1);
    } else {
        _buttonGachaMultiPayDaily->SetActive(false);
    }

    Node& singleParent = *_buttonGachaSingle->GetNode().Parent();
    const bool isSingleAreaShown = isSingleShown || hasPaySingle;
    if (singleParent.IsActiveSelf() != isSingleAreaShown) singleParent.SetActive(isSingleAreaShown);
    _multiGachaObject->SetActive(hasMulti || hasPayMulti);
    // Comes last because it reads what was set above. A free draw without a limit has an empty
    // line, so its price area is hidden.
    ShowPrice(*_buttonGachaSingle, *_textGachaSingleConsume);
    ShowPrice(*_buttonGachaSinglePayDaily, *_textGachaSinglePayDailyConsume);
    ShowPrice(*_buttonGachaMulti, *_textGachaMultiConsume);
    ShowPrice(*_buttonGachaMultiPayDaily, *_textGachaMultiPayDailyConsume);

    if (_buttonReset) _buttonReset->SetActive(g.isReset());
    if (g.IsBoxGacha()) {
        _buttonContent->SetActive(true);
        kit::LabelOf(*_buttonContent).SetText("ボックス中身確認");
    } else if (!g.HelpPath().empty()) {
        _buttonContent->SetActive(true);
        kit::LabelOf(*_buttonContent).SetText("内容確認");
    } else {
        _buttonContent->SetActive(false);
    }
    // The same id as the gacha that the tutorial's lesson looks for.
    Show(_firstSpecialGachaObj, g.GachaId() == 999);
    SetExtraObject();
}

void GachaView::SetExtraObject() {
    const Domain::Gacha& g = *_gacha;
    if (_addGachaTextObj) {
        _addGachaTextObj->SetActive(!g.ExtraGachaAddText().empty());
        // This runs again with every refresh, so the text is set only when it differs.
        if (_addGachaText->GetText() != g.ExtraGachaAddText()) _addGachaText->SetText(g.ExtraGachaAddText());
    }
    if (!_addButton) return;
    const std::string path = g.ExtraAddButtonPath();
    _addButton->SetActive(!path.empty());
    if (path.empty()) return;
    _addButtonText->SetActive(!g.ExtraAddButtonText().empty());
    _addButtonText->SetText(g.ExtraAddButtonText());
    // The handler keeps its own copy of the path, as the local one is gone by the time of the
    // press.
    _addButton->OnClick().Set({this, [this, path] { _gachaScene->OpenWebView(path); }});
}

void GachaView::UpdateDaily() {
    if (_gacha->IsUpdateDaily()) UpdateGacha(_gacha);
}

// Runs two clocks: the refresh counts seconds, the banners count frames. The first starts at 0, so
// the page is refreshed on its first frame.
void GachaView::OnUpdate() {
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter <= 0) {
        _oneSecondCounter = 1;
        if (!_gacha) return;
        UpdateDaily();
    }
    if (!_gacha || !_isLoadedAssetBundle) return;

    const bool isScrolling = _scrollSnap->IsScrolling();
    // Acts on the frame where scrolling begins, so one scroll moves the dot and restarts the count
    // once, not on every frame of the movement.
    if (isScrolling && !_wasScrolling) OnSnapStart(_scrollSnap->hIndex());
    _wasScrolling = isScrolling;
    if (isScrolling) {
        _bannerWaitImage->SetFillAmount(0);
        return;
    }
    // The share of the wait that has passed: with 150 frames to wait and 75 left, the image is
    // half filled.
    _bannerWaitImage->SetFillAmount(static_cast<float>(_bannerShortCutCountInit - _bannerShortCutCount) /
                                    static_cast<float>(_bannerShortCutCountInit));
    if (_bannerCount < 2) return;
    if (--_bannerShortCutCount <= 0) BannerAutoScroll();
}

// Goes back to the first banner after the last: with 3 banners, index 2 is followed by 0. The dot
// and the count are set here at once, without waiting for OnUpdate to notice the scroll.
void GachaView::BannerAutoScroll() {
    const int next = _bannerShortCutIndex + 1 >= _bannerCount ? 0 : _bannerShortCutIndex + 1;
    _scrollSnap->ChangeHorizontalPositionByIndex(next);
    _bannerWaitImage->SetFillAmount(0);
    OnSnapStart(next);
}

void GachaView::OnSnapStart(int page) {
    UpdateBannerShortCut(page);
    SetAutoScroll(page);
}

// Takes the waiting time set for this banner and puts the default back for the one after. A drag
// sets 300, which the scroll that follows picks up; the next turn is back at 150. Count and
// starting value change together, or the filled share would be wrong.
void GachaView::SetAutoScroll(int) {
    _bannerShortCutCount = _bannerShortCutCountInit = _bannerShortCutCountValue;
    _bannerShortCutCountValue = DefaultAutoScrollCountValue;
}

void GachaView::UpdateBannerShortCut(int index) {
    _bannerShortCutIndex = index;
    for (int dot = 0; dot < static_cast<int>(_bannerShortCutList.size()); ++dot)
        _bannerShortCutList.at(static_cast<size_t>(dot))->SetActive(dot == index);
}

// Meant to run once for a page: the drag handler and the dots are added to what is there, and
// nothing is cleared first.
Routine GachaView::LoadAsset() {
    // An empty name would ask for a bundle of no name: only the banners that are named are shown.
    std::vector<std::string> paths;
    for (const std::string& path : Split(_gacha->BannerPath(), ','))
        if (!path.empty()) paths.push_back(path);
    _bannerCount = static_cast<int>(paths.size());
    _scrollSnap->InitPage(_bannerCount, 0);
    _scrollSnap->OnDragStart().Add({this, &GachaView::OnDragStart});

    Node& pages = _scrollSnap->Content();
    const float width = _bannerImageBase->GetNode().SizeDelta().x;
    // The strip is as wide as all the banners side by side: 3 banners of 600 make 1800.
    pages.SetSizeDelta({width * static_cast<float>(_bannerCount), 0});
    for (int index = 0; const std::string& path : paths) {
        Node& dot = Clone(_bannerShortCutBase->GetNode(), *_bannerShortCutContents);
        dot.SetActive(true);
        _bannerShortCutList.push_back(dot.Get<GachaBannerShortCutView>());
        // The index is raised before use, so pages count from 1 while positions start at 0: page 1
        // stands at 0, page 2 one width further.
        const Ref<Image> page = AddBannerPage(++index);
        page->GetNode().SetAnchoredPosition({width * static_cast<float>(index - 1), 0});
        co_await Core::Pictures::ShowBanner(page, path);
    }
    UpdateBannerShortCut(0);
    // Set last, since OnUpdate leaves the banners alone until then and so does not turn to a page
    // still being made.
    _isLoadedAssetBundle = true;
}

}  // namespace Orvane::View::Gacha
