// The pictures of whatever the game grants, sells or lists. As with the rest of Pictures, the image is blank meanwhile
// and gets the picture only if it has been given no other since:
//
//     Pictures::ShowReward(_icon, reward);
#pragma once

#include "assets/pictures.h"
#include "domain/reward/reward_object.h"

namespace Orvane::Core {

// The built-in icon of S-stars, MP or exchange points; none for any other type.
Shared<Sprite> CurrencyIcon(ObjectType type);

// A reward's icon at its full size; for a skill, the badge of its kind. With `checkGK` the first team's goalkeeper
// wears the keeper's kit. An object without an icon never calls back, and a member's or costume's may come after the
// end.
Routine LoadRewardIcon(Domain::RewardObject reward, SpriteCallback callback, bool checkGK = false);

namespace Pictures {

// The icon of LoadRewardIcon.
RoutineHandle ShowReward(Ref<Image> image, const Domain::RewardObject& reward, bool checkGK = false);
// For the cells of long lists: the picture of ObjectSprite, through its queue. That needs no Initialize for this, and
// any number of cells may wait for one picture.
void ShowObject(Ref<Image> image, ObjectType type, int id, ImageSize::Format format = ImageSize::Format::Default);

}  // namespace Pictures
}  // namespace Orvane::Core
