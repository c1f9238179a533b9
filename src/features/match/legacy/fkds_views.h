// Speech balloons that pop up, hold for a moment and fade. Their text is vertical, and shapes them.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Match {

class FkdsView : public ViewComponent {
public:
    // 0 until the first balloon; it stays when that has faded.
    int CharaId() const { return _charaId; }
    // Shows the balloon at the size from which it pops up, without moving it or starting that again.
    void ChangeText(std::string message, Shared<Sprite> fkdsSprite);

protected:
    // Fills a node that is measured in canvas units.
    void BuildBalloon(Node& body);
    void SetSpeaker(int charaId);
    void PopUp();
    // `needed` is the size that the text asks for, as a share of the picture's. Gives the balloon's proportions.
    virtual Vec2 Proportion(Vec2 needed) const = 0;
    virtual void OnResized() {}

private:
    Routine scaleIn();
    void Rescale(float scaleRate);

    Ref<Image> _fkdsImage, _speakerImage;
    Ref<Text> _messageText;
    // Holds the text, and undoes the stretching of the balloon.
    Ref<Node> _contents;
    Ref<OpacityGroup> _group;
    Vec2 _baseScale{1};
    float _scaleRate = 1;
    int _charaId = 0;
};

// A widget, placed by SoccerLoadFkdsController.
class SoccerLoadFkdsView : public FkdsView {
public:
    void Build(Node& root);
    // At a position in the world.
    void setup(int charaId, std::string message, Shared<Sprite> fkdsSprite, Vec3 pos);

private:
    Vec2 Proportion(Vec2 needed) const override { return {1 / needed.y, 1 / needed.x}; }
};

// For a scene without a canvas. It finds its own place, away from the last two of its kind.
class SoccerFkdsView : public FkdsView {
public:
    static constexpr float POS_RATE = 1.65f;

    void Build(Node& root);
    void setup(int charaId, std::string message, Shared<Sprite> fkdsSprite, int cnt, bool isOrder);

private:
    Vec2 Proportion(Vec2 needed) const override { return needed; }
    void OnResized() override;
    void setPos(int cnt, bool isOrder);
};

}  // namespace Orvane::View::Match
