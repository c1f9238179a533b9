// The tables that fill a manga: its lines, and the pictures of its cuts. In both, the first row of a key wins.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/shared.h"

namespace Orvane::View::Manga {

struct MasterSoccerMangaTextRecord {
    int CharaId = 0;
    // 0 for a line that suits any partner.
    int TargetCharaId = 0;
    int CutNo = 0, MessageNo = 0, VariationNo = 0;
    // The shape of the balloon.
    int MessageType = 0;
    std::string message;
    // Without the speaker; 0 or less for none.
    int VoiceId = 0;
    int UnlockConditionId = 0, UnlockConditionValue = 0;
};

// What one speaker says to one partner in one balloon; it comes in variations, numbered from 1.
struct MangaLine {
    int charaId = 0, targetId = 0, cutNo = 0, messageNo = 0;

    auto operator<=>(const MangaLine&) const = default;
};

class MasterSoccerMangaText {
public:
    // Throws on a malformed row.
    explicit MasterSoccerMangaText(std::string_view text);

    // Empty when there is no such row.
    Shared<const MasterSoccerMangaTextRecord> Find(const MangaLine& line, int variationNo) const;
    int GetVariationNum(const MangaLine& line) const;
    bool IsMessageNoData(const MangaLine& line) const { return _variationNumDic.contains(line); }
    // A variation that has no row counts as locked.
    bool IsMessageUnLock(const MangaLine& line, int variationNo) const;
    const std::vector<int>& MessageTypeList() const { return _messageTypeList; }

private:
    std::map<std::pair<MangaLine, int>, Shared<const MasterSoccerMangaTextRecord>> _records;
    std::map<MangaLine, int> _variationNumDic;
    std::vector<int> _messageTypeList;
};

struct MasterMangaImageRecord {
    std::string CutName, ObjectName, ImagePath;
};

class MasterMangaImage {
public:
    // Throws on a malformed row.
    explicit MasterMangaImage(std::string_view text);

    Shared<const MasterMangaImageRecord> Find(const std::string& cutName, const std::string& objectName) const;
    // The row's path behind its last "/", and up to it.
    std::optional<std::string> FindName(const std::string& cutName, const std::string& objectName) const;
    std::optional<std::string> FindPath(const std::string& cutName, const std::string& objectName) const;
    bool isExistenceKey(const std::string& cutName, const std::string& objectName) const {
        return static_cast<bool>(Find(cutName, objectName));
    }
    const std::vector<std::string>& getImagePathList() const { return _imagePathList; }

private:
    std::map<std::string, Shared<const MasterMangaImageRecord>> _records;
    std::vector<std::string> _imagePathList;
};

}  // namespace Orvane::View::Manga
