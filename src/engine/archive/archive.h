// A zip file with a JSON index: the container of bundles and cue sheets.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/json.h"

namespace Orvane {

// Corrupt input throws, when it is opened or when the damaged entry is read. Copies share the bytes, and any thread
// may read.
class Archive {
public:
    static Archive FromBytes(std::string bytes);
    static Archive FromFile(const std::filesystem::path& path);

    const Json& Index() const;
    bool Has(const std::string& entry) const;
    // Throws when there is no such entry.
    std::string Read(const std::string& entry) const;

private:
    struct Contents;
    explicit Archive(std::shared_ptr<Contents> contents) : _contents(std::move(contents)) {}

    std::shared_ptr<Contents> _contents;
};

// The same entries and index always give the same bytes, in whatever order they were added.
class ArchiveWriter {
public:
    // Store suits what is compressed already: PNG, JPEG, Ogg.
    enum class Packing { Deflate, Store };

    // Throws when the name is taken.
    void Add(const std::string& entry, std::string bytes, Packing packing = Packing::Deflate);
    std::string Finish(const Json& index) const;

private:
    struct Entry {
        std::string bytes;
        Packing packing;
    };
    std::map<std::string, Entry> _entries;
};

}  // namespace Orvane
