// Turns what each speaker says at each kind of moment (cast/manga_lines.tsv) into a manga's text table.
#pragma once

#include "content/builder/sources.h"
#include "content/manga/comic_book.h"

namespace Orvane::Content {

class MangaLines {
public:
    explicit MangaLines(const Sources& sources);

    std::string Table(const std::vector<Speech>& speeches) const;

private:
    struct Speaker {
        int charaId;
        std::string name;
        int year = 0;
    };

    const std::vector<std::string>& Words(int charaId, Role role, const std::string& moment) const;
    std::string Address(const Speaker& speaker, const Speaker& partner) const;

    std::vector<Speaker> _members, _mobs;
    // By speaker and moment.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> _words;
};

}  // namespace Orvane::Content
