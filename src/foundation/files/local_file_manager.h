// The game's files in its data folder: read and written at once, or on a worker thread. It counts what is under way
// so that loading screens can wait for it. Paths are as for LocalFileIO.
#pragma once

#include "foundation/files/local_file_io.h"
#include "foundation/threads/thread_task.h"

namespace Orvane::Halvery {

class LocalFileManager : public Singleton<LocalFileManager> {
public:
    using EndCallBack = ThreadTask::ThreadEndDelegate;
    using ReadAsyncStringLine = std::function<void(const std::string& line)>;

    // The root is the data folder of the installed Platform::Folders.
    LocalFileManager();
    const std::string& Path() const { return _path; }

    bool isFile(std::string_view path, std::string_view name = {}) const;
    bool isDirectory(std::string_view path) const;
    // Throws when there is no such file.
    void deleteFile(std::string_view path, std::string_view name = {}) const;
    // With all that it holds. Does nothing when there is no such folder.
    void deleteDirectory(std::string_view path) const;

    std::string readFileByteArray(std::string_view path) const { return _localFileIO->readFileByteArray(path); }
    std::string readFileString(std::string_view path) const { return _localFileIO->readFileString(path); }
    Shared<Texture> readFileTexture2D(std::string_view path) const { return _localFileIO->readFileTexture2D(path); }
    Shared<Sprite> readFileSprite(std::string_view path, const Rect& rect = {},
                                  Vec2 pivot = LocalIO::DEFAULT_PIVOT) const {
        return _localFileIO->readFileSprite(path, rect, pivot);
    }
    void writeFileData(std::string_view path, std::string_view name, std::string_view data,
                       bool isDirectoryCheck) const {
        _localFileIO->writeFileData(path, name, data, isDirectoryCheck);
    }

    // On a worker thread. The end callback comes in a later frame while `belong` is active, and not at all when the
    // file cannot be read or written, which is logged. The task's first three data slots hold the root, `path` and
    // the file's name, each a std::string.
    //
    //     files.readAsyncFileSprite(path, this, {this, [this](ThreadTask& task) {
    //         _image->SetSprite(task.Result<Shared<Sprite>>());
    //     }});

    // The result is a std::string.
    Shared<ThreadTask> readAsyncFileByteArray(std::string path, Ref<Component> belong, EndCallBack endCallBack);
    Shared<ThreadTask> readAsyncFileString(std::string path, Ref<Component> belong, EndCallBack endCallBack);
    // No result. `lineCallBack` runs on the worker; a line ends at LF, CR or CR LF.
    Shared<ThreadTask> readAsyncFileStringLine(std::string path, Ref<Component> belong,
                                               ReadAsyncStringLine lineCallBack, EndCallBack endCallBack);
    // The result is a Shared<Texture>.
    Shared<ThreadTask> readAsyncFileTexture2D(std::string path, Ref<Component> belong, EndCallBack endCallBack);
    // The result is a Shared<Sprite>.
    Shared<ThreadTask> readAsyncFileSprite(std::string path, Ref<Component> belong, EndCallBack endCallBack,
                                           const Rect& rect = {}, Vec2 pivot = LocalIO::DEFAULT_PIVOT);
    // No result.
    Shared<ThreadTask> writeAsyncFileData(std::string path, std::string name, std::string data, Ref<Component> belong,
                                          EndCallBack endCallBack, bool isDirectoryCheck);

    // Reads queued while this is set count as background loading.
    bool isBackground = false;

    // An operation counts until its end callback has run, or can no longer come.
    int LoadingNum() const { return _loadingCnt->count; }
    int BackGroundLoadingNum() const { return _backgroundLoadingCnt->count; }
    int TotalLoadingNum() const { return LoadingNum() + BackGroundLoadingNum(); }
    int WritingNum() const { return _writingCnt->count; }

    // For counting other work by hand. No counter falls below 0.
    void addLoadingCnt() { ReadCounter()->Raise(); }
    void addWritingCnt() { _writingCnt->Raise(); }
    void cancelLoad() { ReadCounter()->Lower(); }
    void cancelWrite() { _writingCnt->Lower(); }
    // These count for as long as the callback that they return exists.
    EndCallBack entryLoadingEnd(EndCallBack endCallBack) { return Counted(ReadCounter(), std::move(endCallBack)); }
    EndCallBack entryWritingEnd(EndCallBack endCallBack) { return Counted(_writingCnt, std::move(endCallBack)); }

private:
    struct Counter {
        int count = 0;
        void Raise() { ++count; }
        void Lower() { count = std::max(count - 1, 0); }
    };

    const Shared<Counter>& ReadCounter() const { return isBackground ? _backgroundLoadingCnt : _loadingCnt; }
    static EndCallBack Counted(const Shared<Counter>& counter, EndCallBack endCallBack);
    Shared<ThreadTask> ReadAsync(std::string path, Ref<Component> belong,
                                 std::function<std::any(const std::string& path)> read, EndCallBack endCallBack);

    std::string _path;
    Shared<LocalIO::LocalFileIO> _localFileIO;
    Shared<Counter> _loadingCnt = MakeShared<Counter>();
    Shared<Counter> _backgroundLoadingCnt = MakeShared<Counter>();
    Shared<Counter> _writingCnt = MakeShared<Counter>();
};

}  // namespace Orvane::Halvery
