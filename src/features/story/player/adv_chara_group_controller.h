// The stage on which up to four members stand, in layers by priority.
#pragma once

#include "ui/bust_up/adv_chara_view.h"

namespace Orvane::View::Adv {

class AdvCharaGroupController : public Component {
public:
    void Build(Node& root);

    // Makes the views, one a frame.
    Routine Init();
    void SetEmotionImage(const Shared<Sprite>& sheet);

    // These two ignore a priority that has no layer, and the first a fifth member.
    void ScriptDisplayChara(Shared<Sprite> body, const AdvCharaIdentity& identity, Vec2 position, int priority,
                            int frameTime);
    void ScriptChangePriority(int charaId, int priority);
    void ScriptJump(int charaId, float power);

    // The first view that shows him, in this costume or in any; else none.
    Ref<AdvCharaView> Find(const AdvCharaIdentity& identity) const;
    Ref<AdvCharaView> Find(int charaId) const;

private:
    bool HasLayer(int priority) const { return priority >= 0 && priority < std::ssize(_priorityParent); }
    Ref<AdvCharaView> FirstWhere(const std::function<bool(const AdvCharaView&)>& test) const;

    std::vector<Ref<Node>> _priorityParent;
    std::vector<Ref<AdvCharaView>> _charaViewArray;
};

}  // namespace Orvane::View::Adv
