// Setting a text from a format.
#pragma once

#include <fmt/format.h>

#include "engine/widgets/text.h"

namespace Orvane::Halvery::UITextExtensions {

// The format has placeholders such as "{0}".
template <class... Args>
void SetText(Text& text, fmt::format_string<Args...> format, Args&&... args) {
    text.SetText(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Orvane::Halvery::UITextExtensions
