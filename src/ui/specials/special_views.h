// The badges on a skill or a costume that earns a bonus in a running event. Each hides itself when there is none.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class MasterCostumeSpecial;
class MasterSkillSpecial;
}  // namespace Orvane::Domain

namespace Orvane::View {

// How a status that an event bonus raises is shown. Status s is element s - 1.
struct SpecialStatusLook {
    const char *name, *icon;
    Color color;
};
std::span<const SpecialStatusLook> SpecialStatusLooks();

// Round marks, one per status. It comes as large as one mark, and further ones hang beneath it.
class SpecialMarks : public ViewComponent {
public:
    static constexpr float MarkSize = 28;

    void Build(Node& root);

protected:
    void ShowMarks(const std::vector<int>& statuses);

private:
    std::vector<Ref<Node>> _statusObjectArray;
};

class SkillSpecialView : public SpecialMarks {
public:
    void SetDisplaySkillSpecial(int skillId);
    Shared<Domain::MasterSkillSpecial> SkillSpecial() const { return _skillSpecial; }

private:
    Shared<Domain::MasterSkillSpecial> _skillSpecial;
};

class CostumeSpecialView : public SpecialMarks {
public:
    void SetDisplayCostumeSpecial(int costumeId);
    const std::vector<Shared<Domain::MasterCostumeSpecial>>& CostumeSpecialList() const { return _costumeSpecialList; }

private:
    std::vector<Shared<Domain::MasterCostumeSpecial>> _costumeSpecialList;
};

// Puts either kind on the upper right corner of a picture.
template <class Badge>
Built<Badge> CornerBadge(Node& picture) {
    return picture.Create<Badge>("Special").Dock(Anchor::TopRight, Vec2(Badge::MarkSize), {2, 2});
}

}  // namespace Orvane::View
