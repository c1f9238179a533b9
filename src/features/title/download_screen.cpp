/*
 * Passes progress and its text on to a bar and a label; StartDownload resets both, so that nothing
 * of an earlier download is left on show.
 */
#include "features/title/download_screen.h"

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace Orvane::View {

void DownloadScreen::StartDownload() {
    SetActive(true);
    SetProgress(0, 0, 1);
    SetProgressText("");
}

void DownloadScreen::SetProgress(float now, float min, float max) {
    // DownloadingFile passes 0 to 0 while there is nothing to count.
    SetProgressActive(min != max);
    _progress->SetRange(min, max);
    _progress->SetValue(now);
}

float DownloadScreen::GetProgress() const { return _progress->Value(); }
void DownloadScreen::SetProgressActive(bool active) { _progress->SetActive(active); }
void DownloadScreen::SetProgressText(std::string text) { _progressText->SetText(std::move(text)); }
const std::string& DownloadScreen::GetProgressText() const { return _progressText->GetText(); }

}  // namespace Orvane::View
