/*
 * Keeps the user's stills as shared objects found by id, where an update adds an id only when the
 * lookup misses it.
 */
#include "domain/story/cg.h"

#include "base/strings.h"

namespace Orvane::Domain {

std::string CGId::JoinedParts() const {
    return fmt::format("{:02}_{:02}_{:02}_{:02}", CharaId(), Month(), No(), Diff());
}

// Padding keeps each part in its own two digits: 12, 3, 1, 0 gives 12030100, which `CGId` can
// split again.
int CG::CreateCGId(int charaId, int month, int no, int diff) {
    return ParseInt(fmt::format("{:02}{:02}{:02}{:02}", charaId, month, no, diff));
}

CGList::CGList(const std::vector<int>& cgIds) {
    for (const int cgId : cgIds) _cgs.push_back(MakeShared<CG>(cgId));
}

Shared<CG> CGList::GetCG(int cgId) const {
    const auto found = std::ranges::find(_cgs, cgId, &CG::CGId);
    return found == _cgs.end() ? nullptr : *found;
}

void CGList::UpdateCGId(int cgId) {
    if (!GetCG(cgId)) _cgs.push_back(MakeShared<CG>(cgId));
}

void CGList::UpdateCGs(const std::vector<int>& cgIds) {
    for (const int cgId : cgIds) UpdateCGId(cgId);
}

// An unknown id looks up as null, which matches no entry.
void CGList::DeleteCG(int cgId) { std::erase(_cgs, GetCG(cgId)); }

}  // namespace Orvane::Domain
