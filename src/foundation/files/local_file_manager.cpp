/*
 * Answers questions about files at once, and turns reads and writes into tasks for ThreadManager.
 * The asynchronous reads meet in ReadAsync, which stores the result in the task's commonParam;
 * textures and sprites are then made in end callbacks wrapped around the caller's own. Counted
 * ties each queued operation to a counter through the lifetime of its end callback. Workers use
 * their own copy of the LocalFileIO, so they share no root with this object.
 */
#include "foundation/files/local_file_manager.h"

#include "base/errors.h"
#include "base/strings.h"
#include "engine/runtime/runtime.h"
#include "foundation/threads/thread_manager.h"
#include "platform/storage/folders.h"

namespace Orvane::Halvery {

namespace fs = std::filesystem;
using LocalIO::LocalFileIO;

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    // CR LF has to be replaced before a lone CR, or it would count as two line ends. "a\r\nb\r\n"
    // becomes "a\nb\n" and splits into "a", "b" and an empty piece, which the next line drops.
    // Just one such piece goes, so blank lines before it are kept.
    std::vector<std::string> lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

LocalFileManager::LocalFileManager()
    : _path(Runtime::Service<Platform::Folders>().data), _localFileIO(LocalFileIO::CreateInstance()) {
    _localFileIO->setup(_path);
}

bool LocalFileManager::isFile(std::string_view path, std::string_view name) const {
    // The overload with an error code gives false for a missing path or a failed query, where the
    // other would throw.
    std::error_code absent;
    return fs::is_regular_file(_localFileIO->FullPath(path).append(name), absent);
}

bool LocalFileManager::isDirectory(std::string_view path) const {
    std::error_code absent;
    return fs::is_directory(_localFileIO->FullPath(path), absent);
}

void LocalFileManager::deleteFile(std::string_view path, std::string_view name) const {
    // fs::remove alone would be silent about a missing file, and would also delete an empty
    // folder.
    if (!isFile(path, name)) Throw("there is no file {}{}", path, name);
    fs::remove(_localFileIO->FullPath(path).append(name));
}

void LocalFileManager::deleteDirectory(std::string_view path) const {
    // A path that names a file is left alone. An empty path stands for the root itself.
    if (isDirectory(path)) fs::remove_all(_localFileIO->FullPath(path));
}

Shared<ThreadTask> LocalFileManager::readAsyncFileByteArray(std::string path, Ref<Component> belong,
                                                            EndCallBack endCallBack) {
    return ReadAsync(std::move(path), belong, std::bind_front(&LocalFileIO::readFileByteArray, *_localFileIO),
                     std::move(endCallBack));
}

Shared<ThreadTask> LocalFileManager::readAsyncFileString(std::string path, Ref<Component> belong,
                                                         EndCallBack endCallBack) {
    return ReadAsync(std::move(path), belong, std::bind_front(&LocalFileIO::readFileString, *_localFileIO),
                     std::move(endCallBack));
}

Shared<ThreadTask> LocalFileManager::readAsyncFileStringLine(std::string path, Ref<Component> belong,
                                                             ReadAsyncStringLine lineCallBack,
                                                             EndCallBack endCallBack) {
    const auto read = [io = *_localFileIO, lineCallBack = std::move(lineCallBack)](const std::string& path) {
        for (const std::string& line : LinesOf(io.readFileString(path))) lineCallBack(line);
        return std::any();
    };
    return ReadAsync(std::move(path), belong, read, std::move(endCallBack));
}

Shared<ThreadTask> LocalFileManager::readAsyncFileTexture2D(std::string path, Ref<Component> belong,
                                                            EndCallBack endCallBack) {
    // Runs as the end callback of the byte read, so the decoding is not done on the worker. The
    // bytes are moved out before commonParam is replaced by the texture, which the caller's
    // callback then finds as the result. The name is taken here, before `path` is moved away
    // below.
    const auto decode = [name = LocalFileIO::subFileName(path), endCallBack](ThreadTask& task) {
        task.commonParam = LocalFileIO::MakeTexture(name, std::move(task.Result<std::string>()));
        endCallBack(task);
    };
    return readAsyncFileByteArray(std::move(path), belong, {belong, decode});
}

Shared<ThreadTask> LocalFileManager::readAsyncFileSprite(std::string path, Ref<Component> belong,
                                                         EndCallBack endCallBack, const Rect& rect, Vec2 pivot) {
    // Wrapped by the texture read in turn: bytes arrive, decode turns them into a texture, this
    // makes the sprite, and only then the caller's callback runs.
    const auto cut = [rect, pivot, endCallBack](ThreadTask& task) {
        task.commonParam = LocalFileIO::MakeSprite(task.Result<Shared<Texture>>(), rect, pivot);
        endCallBack(task);
    };
    return readAsyncFileTexture2D(std::move(path), belong, {belong, cut});
}

Shared<ThreadTask> LocalFileManager::writeAsyncFileData(std::string path, std::string name, std::string data,
                                                        Ref<Component> belong, EndCallBack endCallBack,
                                                        bool isDirectoryCheck) {
    // `path` and `name` are copied, because the originals are moved into the task's data slots
    // below.
    auto write = [io = *_localFileIO, path, name, data = std::move(data), isDirectoryCheck](ThreadTask&) {
        io.writeFileData(path, name, data, isDirectoryCheck);
    };
    return ThreadManager::EntryThread(belong, std::move(write), entryWritingEnd(std::move(endCallBack)), {}, _path,
                                      std::move(path), std::move(name));
}

// A task lets go of its end callback however it ends, so tying the count to that covers aborts, failures and drops.
LocalFileManager::EndCallBack LocalFileManager::Counted(const Shared<Counter>& counter, EndCallBack endCallBack) {
    // Raised at once, on the calling thread, so an operation counts from the moment it is queued.
    counter->Raise();
    // A shared_ptr calls its deleter even for a null pointer. Copies of the callback share this
    // ticket, so the count falls once, when the last copy is gone. The counter captured is the one
    // that was raised, even if isBackground has changed since.
    const std::shared_ptr<void> ticket(nullptr, [counter](void*) { counter->Lower(); });
    return {Owner::None(), [ticket, endCallBack = std::move(endCallBack)](ThreadTask& task) { endCallBack(task); }};
}

Shared<ThreadTask> LocalFileManager::ReadAsync(std::string path, Ref<Component> belong,
                                               std::function<std::any(const std::string& path)> read,
                                               EndCallBack endCallBack) {
    auto work = [read = std::move(read), path](ThreadTask& task) { task.commonParam = read(path); };
    return ThreadManager::EntryThread(belong, std::move(work), entryLoadingEnd(std::move(endCallBack)), {}, _path, path,
                                      LocalFileIO::subFileName(path));
}

}  // namespace Orvane::Halvery
