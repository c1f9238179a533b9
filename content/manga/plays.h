// The storyboards: four pages for each kind of play, won or lost.
#pragma once

#include "content/manga/comic_book.h"

namespace Orvane::Content {

// "Pass" for 1. Throws for a number that is no manga type.
std::string_view PlayName(int mangaType);
// Fills the book and gives its scene.
Json DrawPlay(ComicBook& book, int mangaType, bool isWon);

}  // namespace Orvane::Content
