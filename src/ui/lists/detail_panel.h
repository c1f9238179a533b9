// One side of an object's detail: its picture on the left, and beside it the name over a rule and the description.
// The item screen, the collection book and the exchange show one such panel for each kind of object.
#pragma once

#include "config/object_type.h"
#include "engine/widgets/widgets.h"
#include "kit/theme.h"

namespace Orvane::View {

class CostumeDetailImage;
class DetailImage;
class ItemDetailImage;
class SkillDetailImage;

struct DetailPanel {
    struct Look {
        // The texts start this far from the left, beside the picture.
        float textLeft = 0;
        float nameHeight = 36;
        kit::TextLook name = kit::Heading;
        // A long name shrinks to fit.
        bool fitsName = false;
        // Kept free under the description, for the panel's buttons.
        float bottom = 0;
    };

    // Characters a line of the description has room for.
    static constexpr int WrapLength = 18;

    Ref<Node> window;
    Ref<Text> name, description;

    // Breaks a description into lines that fit, each line of its own afresh, so that a break it already has starts the
    // count again.
    static std::string Wrap(std::string_view text);

    // The panel fills `parent`; put the picture on the returned window.
    static Node& Build(Node& parent, std::string name, DetailPanel& parts, const Look& look);
};

// The panels of an item, a costume and a skill, each with its picture, of which a detail shows one at a time.
struct DetailPanels {
    DetailPanel item, costume, skill;
    Ref<ItemDetailImage> itemImage;
    Ref<CostumeDetailImage> costumeImage;
    Ref<SkillDetailImage> skillImage;

    // Fills `parent` with the three, named "Item", "Costume" and "Skill", each picture a square of `imageSide` in the
    // top left corner; the costume's stands in a well.
    void Build(Node& parent, float imageSide, const DetailPanel::Look& look);
    void Hide() const;
    // The picture of the panel that shows an object of `type`: a skill's, a costume's, or else an item's.
    Ref<DetailImage> Image(ObjectType type) const;
};

}  // namespace Orvane::View
