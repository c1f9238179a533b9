// For a view's header: components, and the widgets by name only, so that it can hold a Ref to each.
#pragma once

#include "engine/core/component.h"

namespace Orvane {

class Animator;
class Button;
class Camera;
class Canvas;
class DropDown;
class Graphic;
class GridLayout;
class Image;
class InputField;
class Line;
class OpacityGroup;
class ScrollView;
class Shape;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
struct PointerEvent;
struct Sprite;

}  // namespace Orvane
