// Brings the files of one of the resource server's file lists up to date, and counts them for a progress display.
#pragma once

#include "foundation/singleton.h"

namespace Orvane::Core {

class PreDownloadManager : public Halvery::SingletonComponent<PreDownloadManager> {
public:
    enum class State { NONE, FILELIST_DOWNLOADING, FILE_DOWNLOADING, COMPLETE };
    struct DownloadAsset {
        std::string FilePath, FileHash;
    };

    // The lines "path,hash"; of a path that is listed twice, the first line counts, and other lines are skipped. None
    // when the text is not blank but names no file: then what arrived is no file list.
    static std::optional<std::vector<DownloadAsset>> ParseFileList(std::string_view list);

    // Call before every run. Downloads already started go on, but no longer count.
    void Cleanup();
    // Ends when every listed file is there; a failure, also of the list itself, brings the retry alert until then.
    // The time-out applies to each file.
    Routine Execute(std::string file, float timeOutSec);

    State ExecuteState() const { return _executeState; }
    // The files that this run has to fetch, and how many of them have arrived.
    int GetMax() const { return _max; }
    int GetNow() const { return _now; }

private:
    Routine Run(std::string file, float timeOutSec);
    Routine RequestFileListCoroutine(std::string file);
    Routine CountWhenDownloaded(std::string filePath);
    Routine WaitLoadAsync();

    std::vector<DownloadAsset> _downloadAssets;
    State _executeState = State::NONE;
    int _max = 0;
    int _now = 0;
};

}  // namespace Orvane::Core
