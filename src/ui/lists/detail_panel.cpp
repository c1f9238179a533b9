/*
 * Holds the logic shared by the detail panels: wrapping descriptions, hiding the three windows and
 * choosing a picture by type.
 */
#include "ui/lists/detail_panel.h"

#include "base/strings.h"
#include "ui/objects/common_object_view.h"
#include "util/string_utility.h"

namespace Orvane::View {

std::string DetailPanel::Wrap(std::string_view text) {
    std::vector<std::string> lines;
    // Empty lines skip the breaker and are kept, so blank lines between paragraphs survive the
    // join.
    for (const std::string& line : Split(text, '\n'))
        lines.push_back(line.empty() ? line : Halvery::StringUtility::LineBreakString(line, WrapLength));
    return fmt::to_string(fmt::join(lines, "\n"));
}

void DetailPanels::Hide() const {
    for (const DetailPanel* panel : {&item, &costume, &skill}) panel->window->SetActive(false);
}

Ref<DetailImage> DetailPanels::Image(ObjectType type) const {
    if (type == ObjectType::Skill) return skillImage;
    if (type == ObjectType::Costume) return costumeImage;
    return itemImage;
}

}  // namespace Orvane::View
