// The feeds of the fuzz targets, one file each.
#pragma once

#include <string_view>

namespace Orvane::Fuzz {

void FeedEnvelope(std::string_view input);
void FeedCompact(std::string_view input);
void FeedMasterTables(std::string_view input);
void FeedFileList(std::string_view input);
void FeedStoryScript(std::string_view input);
void FeedRichText(std::string_view input);
void FeedArchive(std::string_view input);
void FeedNodeTree(std::string_view input);
void FeedPicture(std::string_view input);
void FeedRoomTemplate(std::string_view input);
void FeedGachaReplies(std::string_view input);
void FeedExchangeReplies(std::string_view input);
void FeedPracticeReplies(std::string_view input);
void FeedPracticeMatchReplies(std::string_view input);
void FeedFriendRecords(std::string_view input);

// For input that was handled wrongly without crashing: says what happened and aborts.
[[noreturn]] void Finding(std::string_view what);

}  // namespace Orvane::Fuzz
