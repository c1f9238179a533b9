// What the views of objects have in common: the looks of the four statuses, default backgrounds, and the marks that
// lie on a picture.
#pragma once

#include <array>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "kit/theme.h"

namespace Orvane::Master {
struct MasterSkillRecord;
}

namespace Orvane::View {

struct StatusLook {
    const char* name;
    Color color;
};
// A skill's status s is element s - 1.
inline constexpr std::array<StatusLook, 4> StatusLooks{
    {{"シュート", kit::Coral}, {"ドリブル", kit::Amber}, {"パス", kit::Grass}, {"ディフェンス", kit::Sky}}};

// What lies behind an object's picture, and behind that of a costume with no background of its own.
Shared<Sprite> DefaultObjectBackground();
Shared<Sprite> DefaultCostumeBackground();
// Opaque with a sprite, transparent without.
void ShowSprite(Image& image, Shared<Sprite> sprite);

// A picture with round corners that covers its parent.
Built<Image> RoundedPicture(Node& parent, std::string name);
// On the parent's upper left corner.
Built<Node> CGMark(Node& parent);
// A dark band along the parent's lower edge. Gives its text.
Built<Text> StateBand(Node& parent, std::string text = {});

// The rim around a skill's picture, which tells its kind and, in stars, its rarity. It covers its parent.
class SkillFrameView : public ViewComponent {
public:
    void Build(Node& root);
    // It hides for a skill that is neither a field nor a bench skill.
    void SetSkill(const Master::MasterSkillRecord& skill);

private:
    Ref<Node> _fieldObject, _benchObject;
    std::vector<Ref<Node>> _starObjects;
};

}  // namespace Orvane::View
