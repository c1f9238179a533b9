// The story stills that the user has released, and what their ids say.
#pragma once

#include <string>

#include "domain/common/model.h"

namespace Orvane::Domain {

// Two digits each of member, month, number and variant.
class CGId {
public:
    explicit CGId(int cgId) : _id(cgId) {}

    int CharaId() const { return _id / 1'000'000 % 100; }
    int Month() const { return _id / 10'000 % 100; }
    int No() const { return _id / 100 % 100; }
    int Diff() const { return _id % 100; }

    // "cg_12_03_01_00". Each picture lies in a bundle of its own name.
    std::string PictureName() const { return "cg_" + JoinedParts(); }
    std::string ThumbnailName() const { return "thumb_" + JoinedParts(); }

private:
    std::string JoinedParts() const;

    int _id;
};

class CG {
public:
    static int CreateCGId(int charaId, int month, int no, int diff);

    explicit CG(int cgId) : _cgId(cgId) {}
    void Constracter(int cgId) { _cgId = cgId; }
    void UpdateResponse(int cgId) { _cgId = cgId; }

    int CGId() const { return _cgId; }

private:
    int _cgId;
};

class CGList {
public:
    explicit CGList(const std::vector<int>& cgIds);

    Shared<CG> GetCG(int cgId) const;
    const SharedList<CG>& GetCGs() const { return _cgs; }

    void UpdateCGId(int cgId);
    void UpdateCGs(const std::vector<int>& cgIds);
    void DeleteCG(int cgId);

private:
    SharedList<CG> _cgs;
};

}  // namespace Orvane::Domain
