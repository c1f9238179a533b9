// The small figure of a member or an opponent on a game field: a head from the member's pictures on a body from the
// sheet of the kit that the member's school wears, with a shadow. Head and body appear together.
#pragma once

#include "engine/widgets/image.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

enum class SdCharaBodyType { HARUHARA = 1, AKEHAMA = 2, JAKUSYOU = 3, TYUKEN = 4 };

// The first id of each block of four opponent figures.
enum class NpcCharacterStartID {
    JAKUSYOU_START = 10014,
    TYUKEN_START = 10018,
    KYOUGOU_START = 10022,
    ZENKOKU_START = 10026,
    U21_START = 10030,
    JREGER_START = 10034,
    AKEHAMA_START = 10038,
    ENEMY_START = 20003,
};

class SdCharaObjectView : public ViewComponent {
public:
    enum class SdCharaImageId {
        NORMAL_STAND = 0,
        NORMAL_ACTION = 1,
        GK_STAND = 2,
        GK_ACTION = 3,
        SHADOW = 4,
        NORMAL_SETUP = 5
    };

    static constexpr const char* BodySheetFolder = "Textures/UI/SoccerGame/";

    // Head, body and shadow; the action pair only where the figure takes a second pose.
    void Build(Node& root, bool withAction);

    // Set by the layout; the action pair may be left out.
    void SetUp(Image& head, Image& body, Image& shadow, Image* actionHead = nullptr, Image* actionBody = nullptr);

    void LoadSdCharaImage(int charaId, bool isAction, bool isGK);
    bool IsLoad() const { return _isLoad; }
    // The shooting or diving pose beside the standing one, for the keeper and the shooter.
    void SetActionBodySprite(bool isGK);

    bool IsNpcId(NpcCharacterStartID npcIdStart) const;
    static int GetImageMultipleId(bool isAction, bool isGK);
    // The kit that a member's figure wears: the club's, unless the id lies in an opponent's block or school.
    static int BodyTypeOf(int charaId);
    int BodyType() const { return _bodyType; }
    int CharaId() const { return _charaId; }

    // Faces the other way: a half turn about the vertical is a mirror across it.
    void SetMirrored(bool isMirrored);

private:
    Shared<Sprite> BodySprite(SdCharaImageId id) const;
    void OnHead(Shared<Sprite> sprite);

    Ref<Image> _imageHead, _imageBody, _actionHead, _actionBody, _imageShadow;
    std::vector<Shared<Sprite>> _sprites;
    int _bodyType = static_cast<int>(SdCharaBodyType::HARUHARA);
    int _charaId = 0;
    bool _isLoad = false;
};

}  // namespace Orvane::View::SoccerGame
