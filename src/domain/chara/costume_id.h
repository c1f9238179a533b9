// A costume id taken apart: member × 10000 + month × 100 + number. The month and number name its pictures.
#pragma once

namespace Orvane::Domain {

class CostumeId {
public:
    explicit CostumeId(int costumeId) : CostumeId(costumeId / 10000, costumeId % 10000 / 100, costumeId % 100) {}
    CostumeId(int charaId, int month, int no) : _charaId(charaId), _month(month), _no(no) {}

    int CharaId() const { return _charaId; }
    int Month() const { return _month; }
    int No() const { return _no; }
    int Id() const { return _charaId * 10000 + _month * 100 + _no; }

    // Turns the basic outfit into the keeper's kit, and leaves any other alone.
    void ChangeGK() {
        if (_month == 0 && _no == 0) _no = KeeperKitNo;
    }

private:
    static constexpr int KeeperKitNo = 6;

    int _charaId, _month, _no;
};

}  // namespace Orvane::Domain
