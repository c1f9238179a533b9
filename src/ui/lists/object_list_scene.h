// What the item screen and the collection book share: a frame over a row of category switches and one panel, the
// category to open on, the footer that names the category shown, and the way back to the club room. Each screen
// gives its title, its switches and its list.
#pragma once

#include "config/object_type.h"
#include "ui/frame/framed_scene.h"

namespace Orvane::View {

class SwitchButton;

class ObjectListScene : public FramedScene {
public:
    void OnSceneEnd() override;
    void OnClickBackButton();
    void OnClickCategoryItem() { OnClickCategory(ObjectType::Item); }
    void OnClickCategoryCostume() { OnClickCategory(ObjectType::Costume); }
    void OnClickCategorySkill() { OnClickCategory(ObjectType::Skill); }
    void OnClickCategoryKeyItem() { OnClickCategory(ObjectType::KeyItem); }
    void SetCategorySort(ObjectType category, bool updateList);
    void SetFooterText(std::string text);

protected:
    struct Tab {
        ObjectType category;
        std::string name, label;
        Callback<> onClick;
    };
    struct Screen {
        std::string title;
        float tabsWidth = 0, tabWidth = 0;
        std::vector<Tab> tabs;
        // Whether the switches stay as they are for a category that has none of its own; otherwise all are turned off.
        bool keepsSwitchesWithout = false;
    };

    // The wallpaper, the backdrop, the frame and the switches; returns the canvas and the panel that the list fills.
    std::pair<Node&, Node&> BuildScreen(Node& root, Screen screen);
    // Without a scene argument under `argument`, the screen that the player comes back from decides.
    static ObjectType InitialCategory(const char* argument);
    void OnClickCategory(ObjectType category);
    Ref<SwitchButton> CategoryButton(ObjectType category) const;

    // Before the switches are set: a screen may show or hide one of them.
    virtual void UpdateSwitches() {}
    virtual void ShowCategory(ObjectType category) = 0;

    Ref<Image> _bgImage;

private:
    std::vector<std::pair<ObjectType, Ref<SwitchButton>>> _categoryButtons;
    bool _keepsSwitchesWithout = false;
};

}  // namespace Orvane::View
