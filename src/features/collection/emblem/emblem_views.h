// The titles screen's views: the grid of every title on offer, the filter panel with its member cells, the count of
// owned titles by rarity, and the detail that sets the title on the coach's profile.
#pragma once

#include "foundation/view_component.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/emblems/emblem_filter.h"
#include "ui/emblems/emblem_view.h"

namespace Orvane::View {
class ScrollManager;
}

namespace Orvane::View::Emblems {

class EmblemListView;

// Shows, for each rarity, how many titles are owned out of those on offer. Call Init first, then
// SetEmblemCount once for each title, and SetText at the end to write the totals.
class EmblemRarityView : public PopUpWindow {
public:
    void Build(Node& root);
    void Init();
    void SetEmblemCount(int rarity, bool isGet);
    void SetText();

private:
    Ref<Text> _textBronzeNum, _textSilverNum, _textGoldNum, _textPlatinumNum;
    // Both are keyed by rarity, 1 to 4. The first counts owned titles and the second all of them,
    // so the first never exceeds the second.
    std::map<int, int> _emblemNumDictionary, _emblemMaxDictionary;
};

// One member of the filter panel's grid. A cell without a member stays hidden.
class EmblemFilterCharaListLayoutView : public ViewComponent {
public:
    // The three differ only in alpha. The picture takes the whole colour, the mark just the alpha
    // on top of its green.
    static constexpr Color ActiveColor{1, 1, 1, 1}, DisbleColor{1, 1, 1, 0.3f}, HideColor{1, 1, 1, 0};

    void Build(Node& root);
    void Init();
    void SetCharaData(int charaId, bool isActive);
    void Display() { SetActive(_charaId != 0); }
    void OnCharaSelect();
    void ChangeSelect(bool isActive);
    int CharaId() const { return _charaId; }
    void SetCallback(Callback<int> onSelect) { _onSelect = std::move(onSelect); }

private:
    Ref<Image> _charaImage;
    Ref<Text> _charaNameText, _checkMark;
    Callback<int> _onSelect;
    // Zero stands for no member: Display hides such a cell and SetFilter skips it.
    int _charaId = 0;
    bool _isActive = false;
};

// The filter panel's member grid, built one member a frame.
class EmblemFilterCharaListView : public ViewComponent {
public:
    void Build(Node& root);
    void SetCharaList(Component& belong, Callback<int> callBackDelectChara);
    void Display();
    void SetFilter(const EmblemFilter& emblemFilter);
    // The callback is called without a check; SetCharaList stores it before the routine gives any
    // cell this method.
    void OnCharaSelect(int charaId) { _callBackDelectChara(charaId); }
    bool IsSetEnd() const { return _isSetEnd; }

private:
    Routine SetCharaListCoroutine();

    Ref<Node> _grid;
    // Holds the cell from Build from the start, and the routine relies on that when it clones the
    // last one.
    std::vector<Ref<EmblemFilterCharaListLayoutView>> _layoutViewList;
    // The latest filter given during the build; the routine takes it out when the cells are done.
    std::optional<EmblemFilter> _pendingFilter;
    Callback<int> _callBackDelectChara;
    // The first is set when the build has finished, the second while it runs, so the two are never
    // true together.
    bool _isSetEnd = false, _isLoad = false;
};

// Edits a working copy of the filter and tells its owner through the callback after each change.
// Nothing reaches the grid until the owner's handler on the true button reads the copy back.
class EmblemFilterView : public PopUpWindow {
public:
    void Build(Node& root);
    void Init(const EmblemFilter& emblemFilter, Callback<> callbackFilterChange, Component& belong);
    void SetEmblemFilter(const EmblemFilter& emblemFilter);
    // This refers to the working copy, which changes with the next tap, so copy it to keep a
    // state.
    const EmblemFilter& GetEmblemFilterData() const { return _emblemFilter; }
    // The count of owned titles among those that the working filter lets through.
    void SetMessage(std::string text) { SetWindowText(std::move(text), 20); }

    void OnLogin() { OnReleaseCondition(EmblemObject::ReleaseConditionType::Login); }
    void OnSoccerVictory() { OnReleaseCondition(EmblemObject::ReleaseConditionType::SoccerVictory); }
    void OnOrvane() { OnReleaseCondition(EmblemObject::ReleaseConditionType::Orvane); }
    void OnStory() { OnReleaseCondition(EmblemObject::ReleaseConditionType::Story); }
    void OnEvMap() { OnReleaseCondition(EmblemObject::ReleaseConditionType::EvMap); }
    void OnBronze() { OnRarity(EmblemRarityType::BRONZE); }
    void OnSilver() { OnRarity(EmblemRarityType::SILVER); }
    void OnGold() { OnRarity(EmblemRarityType::GOLD); }
    void OnPlatinum() { OnRarity(EmblemRarityType::PLATINUM); }
    // The argument picks which of the two flags is flipped; it is not the new value.
    void OnPossession() { PressPossessionFilterSet(false); }
    void OnNotPossession() { PressPossessionFilterSet(true); }
    void OnChara(int charaId);

private:
    using Mark = Ref<Node>;

    void InitCheckMark();
    void OnReleaseCondition(EmblemObject::ReleaseConditionType type);
    void OnRarity(EmblemRarityType rarity);
    void PressPossessionFilterSet(bool notPossession);
    Mark& ReleaseMark(EmblemObject::ReleaseConditionType type);
    Mark& RarityMark(EmblemRarityType rarity);

    Mark _checkMarkLogin, _checkMarkSoccerVictory, _checkMarkOrvane, _checkMarkStory, _checkMarkEvMap;
    Mark _checkMarkBronze, _checkMarkSilver, _checkMarkGold, _checkMarkPlatinum;
    Mark _checkMarkPossession, _checkMarkNotPossession;
    Ref<EmblemFilterCharaListView> _charaListView;
    EmblemFilter _emblemFilter;
    Callback<> _callbackFilterChange;
};

// Shows one title and lets the user set it if it is owned. Call Init once, then SetEmblem before
// each opening, as it also decides which buttons appear.
class EmblemDetailView : public PopUpWindow {
public:
    void Build(Node& root);
    void Init(const EmblemSpriteStorage* spriteStorage);
    // `emblem` is none for a title that is not owned.
    void SetEmblem(int emblemId, Shared<Domain::Emblem> emblem);

private:
    void SetChangeButton();
    void EmblemSetUserAPI();

    Ref<EmblemView> _emblemView;
    Ref<PopUpWindow> _confirmWindow;
    Ref<Node> _objectTrueButtonDecoration;
    Shared<Domain::Emblem> _emblem;
    int _emblemId = 0;
    // Points into EmblemListView, which owns the storage and must outlive its use here. It stays
    // null until Init.
    const EmblemSpriteStorage* _spriteStorage = nullptr;
};

// Owns the rows, the sprites and the confirmed filter, and links the pop-ups, which do not know
// each other. SetViews must come before Initialize, which may run again and then rebuilds
// everything from the tables and the store.
class EmblemListView : public ViewComponent {
public:
    void Build(Node& root);
    void SetViews(Ref<EmblemRarityView> rarity, Ref<EmblemDetailView> detail, Ref<EmblemFilterView> filter) {
        _emblemRarityView = std::move(rarity);
        _emblemDetailView = std::move(detail);
        _emblemFilterView = std::move(filter);
    }
    void Initialize();

    static bool IsCharaConditionEmblem(int emblemConditionId);
    // Two member ids, -1 where there is none.
    static std::array<int, 2> GetConditionCharaId(int emblemConditionId, const std::string& emblemConditionValue);
    static bool IsGetCharaEmblem(int emblemConditionId, const std::string& emblemConditionValue);
    bool IsFilter(const EmblemObject& emblem, const EmblemFilter* emblemFilter = nullptr) const;

    void OnFilter();
    void OnRarityList();
    const std::vector<EmblemObject>& Rows() const { return _emblemObjectList; }

private:
    void CallbackFilterChange();
    void CallbackFilterSetting();
    void ResetScroll();
    void CallbackScrollManagerUpdate(EmblemView& cell, const EmblemObject& row);
    void SetEmblemRarityText();
    void OnCell(int emblemId, Shared<Domain::Emblem> emblem);

    Ref<EmblemRarityView> _emblemRarityView;
    Ref<EmblemDetailView> _emblemDetailView;
    Ref<EmblemFilterView> _emblemFilterView;
    Ref<ScrollManager> _scrollManager;
    // The filter the grid was last refilled with; it changes only in Initialize and on confirming
    // the panel.
    EmblemFilter _emblemFilter;
    EmblemSpriteStorage _spriteStorage;
    // Every title on offer, whatever the filter; filtering only chooses which of these go to the
    // scroll manager.
    std::vector<EmblemObject> _emblemObjectList;
};

}  // namespace Orvane::View::Emblems
