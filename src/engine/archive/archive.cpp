#include "engine/archive/archive.h"

#include <zip.h>

#include <array>
#include <mutex>

#include "base/errors.h"
#include "base/files.h"

namespace Orvane {
namespace {

constexpr const char* IndexEntry = "index.json";
// An entry that inflates beyond this is an attack or an accident.
constexpr size_t MaxEntrySize = 256 << 20;
// 1 January 1980: a real time would make every pack differ.
constexpr zip_uint16_t FixedDosDate = 1 << 5 | 1;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using Zip = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using ZipFile = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;
using ZipSource = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;

// The bytes must outlive the source.
ZipSource SourceOver(std::string_view bytes) {
    ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) throw std::bad_alloc();
    return source;
}

// libzip fills tables on a process's first open without a lock, and an open that meets a half-filled one takes a
// writable buffer for a read-only one. An entry's time goes through mktime, and glibc, when TZ is unset, reads the
// zone again on each call and replaces its copy of the zone's name under a lock that ThreadSanitizer cannot see; the
// localtime_r that writes the time out reads the zone only once, by then under this lock. Both are brief and take
// this lock; the reading, compressing and writing stay parallel.
std::mutex& LibzipLock() {
    static std::mutex lock;
    return lock;
}

Zip Open(const ZipSource& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    std::unique_lock lock(LibzipLock());
    Zip zip(zip_open_from_source(source.get(), flags, &error));
    lock.unlock();
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) Throw("Not an archive: {}", reason);
    zip_source_keep(source.get());  // Both the archive and the caller release it.
    return zip;
}

// Grows with what really arrives, as the size in a header may lie.
template <class Reader>
std::string ReadToEnd(std::string_view name, Reader read) {
    std::string bytes;
    std::array<char, 1 << 15> chunk;
    while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
        if (count < 0 || bytes.size() > MaxEntrySize) Throw("The archive's entry \"{}\" is corrupt", name);
        bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    return bytes;
}

void Write(zip_t* zip, const std::string& name, std::string_view bytes, ArchiveWriter::Packing packing) {
    ZipSource source = SourceOver(bytes);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) Throw("Cannot add \"{}\" to an archive: {}", name, zip_strerror(zip));
    std::ignore = source.release();
    zip_set_file_compression(zip, index, packing == ArchiveWriter::Packing::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    const std::scoped_lock lock(LibzipLock());
    zip_file_set_dostime(zip, index, 0, FixedDosDate, 0);
}

}  // namespace

struct Archive::Contents {
    std::string bytes;
    Zip zip;
    Json index;
    std::mutex mutex;
};

Archive Archive::FromBytes(std::string bytes) {
    auto contents = std::make_shared<Contents>();
    contents->bytes = std::move(bytes);
    contents->zip = Open(SourceOver(contents->bytes), ZIP_RDONLY);
    const Archive archive(contents);
    contents->index = Json::Parse(archive.Read(IndexEntry));
    return archive;
}

Archive Archive::FromFile(const std::filesystem::path& path) { return FromBytes(ReadFile(path)); }

const Json& Archive::Index() const { return _contents->index; }

bool Archive::Has(const std::string& entry) const {
    const std::scoped_lock lock(_contents->mutex);
    return zip_name_locate(_contents->zip.get(), entry.c_str(), 0) >= 0;
}

std::string Archive::Read(const std::string& entry) const {
    const std::scoped_lock lock(_contents->mutex);
    const ZipFile file(zip_fopen(_contents->zip.get(), entry.c_str(), 0));
    if (!file) Throw("Cannot read \"{}\" from an archive: {}", entry, zip_strerror(_contents->zip.get()));
    return ReadToEnd(entry, [&](char* chunk, size_t size) { return zip_fread(file.get(), chunk, size); });
}

void ArchiveWriter::Add(const std::string& entry, std::string bytes, Packing packing) {
    if (entry == IndexEntry || !_entries.try_emplace(entry, Entry{std::move(bytes), packing}).second)
        Throw("An archive cannot hold \"{}\" twice", entry);
}

std::string ArchiveWriter::Finish(const Json& index) const {
    const std::string indexText = index.Dump();
    const ZipSource output = SourceOver({});
    Zip zip = Open(output, ZIP_TRUNCATE);
    Write(zip.get(), IndexEntry, indexText, Packing::Deflate);
    for (const auto& [name, entry] : _entries) Write(zip.get(), name, entry.bytes, entry.packing);
    if (zip_close(zip.get()) != 0) Throw("Cannot write an archive: {}", zip_strerror(zip.get()));
    std::ignore = zip.release();

    if (zip_source_open(output.get()) != 0) Throw("Cannot read back a written archive");
    return ReadToEnd("*", [&](char* chunk, size_t size) { return zip_source_read(output.get(), chunk, size); });
}

}  // namespace Orvane
