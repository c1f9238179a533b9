// Hands lines to a fixed set of balloons, and chooses where each appears: in two rows, or anywhere but on the last two.
#pragma once

#include "engine/runtime/runtime.h"
#include "features/match/legacy/fkds_views.h"
#include "features/match/legacy/master_soccer_load_text.h"

namespace Orvane::View::Match {

class SoccerLoadFkdsController : public Component {
public:
    using Line = Master::MasterSoccerLoadTextRecord;
    // By a line's MessageType, less 1.
    using Sprites = std::array<Shared<Sprite>, 2>;

    void Build(Node& root);

    // Until this, and after SetDisabled, no balloon is set up or changed.
    void Init(Sprites fkdsSpriteArray);
    void SetDisabled() { _isEnabled = false; }
    int FkdsNum() const { return static_cast<int>(_fkdsViewList.size()); }

    // Into the balloon at the index, which then moves on to the next.
    void SetupFkdsViewList(const Line& data, int& fkdsViewIndex, bool isOrder);
    // Into the balloon that its member has, even a faded one; false when he has none.
    bool ChangeFkdsViewList(const Line& data);
    bool IsFkdsViewList(int charaId) const { return static_cast<bool>(FindView(charaId)); }

    // In the world.
    Vec3 GetFkdsPos(int cnt, bool isOrder);
    // Offsets run from -100 to 100, in percent of the way to the anchors.
    void SetNoOverlapPos(float& widthRate, float& heightRate);

    template <class T>
    static void Shuffle(std::vector<T>& array) {
        for (T& element : array)
            std::swap(element, array.at(Runtime::Random().Range(0, static_cast<int>(array.size()))));
    }

private:
    Ref<SoccerLoadFkdsView> FindView(int charaId) const;
    void SortByDepth() const;

    std::vector<Ref<SoccerLoadFkdsView>> _fkdsViewList;
    Ref<Node> _basePosL, _basePosR, _basePosT, _basePosD;
    Sprites _fkdsSpriteArray;
    std::vector<int> _fkdsPosNoArray;
    // The last two free offsets, the older first.
    std::array<Vec2, 2> _rate{};
    bool _isEnabled = false;
};

}  // namespace Orvane::View::Match
