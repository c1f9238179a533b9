// The titles screen: every title on offer, owned or not, with a filter, the count by rarity, and the detail that sets
// the one shown on the coach's profile. Leaving it tells the server that the new ones were seen.
#pragma once

#include "ui/frame/framed_scene.h"

namespace Orvane::View::Emblems {
class EmblemListView;
}

namespace Orvane::Scene {

class EmblemScene : public View::FramedScene {
public:
    void Build(Node& root);
    void OnSceneEnd() override;
    void OnBack();
    void OnTweet();

    Ref<View::Emblems::EmblemListView> ListView() const { return _emblemListView; }

private:
    Routine Start() override;
    Routine LoadEmblems();

    Ref<Image> _bgImage;
    Ref<View::Emblems::EmblemListView> _emblemListView;
};

}  // namespace Orvane::Scene
