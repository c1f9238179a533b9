// One entry of the story menu's lists: a part as a wide poster, a chapter as a book cover, an episode as a row.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Clubroom {

class StorySelectView : public ViewComponent {
public:
    enum class Kind { Part, Chapter, Episode };

    void Build(Node& root, Kind kind);

    bool getActive() const { return GetNode().IsActiveSelf(); }
    void SetActiveNew(bool isActive) { _newMark->SetActive(isActive); }
    void SetButtonCallBack(Callback<> callback);
    void SetInteractable(bool isInteractable);
    // The frontal text is the line with the number.
    void SetText(std::string frontal, std::string title, std::string consumeCP);
    // The member who stands for the entry; 0 for nobody.
    void SetSymbolChara(int charaId);
    // The place behind him.
    void SetScenery(int bgId);
    void SetSoccerIconActive(bool isActive) { _soccerIcon->SetActive(isActive); }
    void SetKeyButtonCallBack(Callback<> callback);
    void SetKeyActive(bool isActive);

    // Showing either mark takes the row's action and its new mark away, so set them last.
    void SetComingSoonActive(bool isActive);
    void SetNeedUserRankActive(bool isActive, int needRank);

private:
    void BuildPoster(Node& root, Kind kind);
    void BuildRow(Node& root);
    void BuildMarks(Node& root, Kind kind);
    void Bar(Node& mark, bool isActive);

    Ref<Button> _button, _keyButton;
    Ref<Text> _frontalText, _titleText, _thisCosumeCPText, _needRankText;
    Ref<Image> _symbolImage, _sceneryImage;
    Ref<Node> _newMark, _soccerIcon, _comingSoonMark, _needRankMark;
    // A part has no member of its own, and shows the story's leads.
    std::vector<std::pair<int, Ref<Image>>> _leads;
};

}  // namespace Orvane::View::Clubroom
