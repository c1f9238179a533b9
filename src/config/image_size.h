// The variants in which an object's picture comes.
#pragma once

namespace Orvane::ImageSize {

// Default stands for the usual variant of the object's type.
enum class Format { Default = -1, Normal = 0, S = 1, CostumeBack = 999 };

}  // namespace Orvane::ImageSize
