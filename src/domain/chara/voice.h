// The members' voices that the user has released.
#pragma once

#include <algorithm>
#include <vector>

namespace Orvane::Domain {

class Voice {
public:
    explicit Voice(int voiceId) : _voiceId(voiceId) {}

    int VoiceId() const { return _voiceId; }
    void UpdateVoiceId(int voiceId) { _voiceId = voiceId; }
    // IsReleaseVoice needs this for its search; voices are equal when their ids are.
    bool operator==(const Voice&) const = default;

private:
    int _voiceId;
};

class VoiceList {
public:
    explicit VoiceList(const std::vector<int>& voiceIds) : _voiceList(voiceIds.begin(), voiceIds.end()) {}

    // Only adds: a voice released before stays even if the new ids omit it. The check also sees
    // ids added earlier in the loop, so {5, 5} adds a single 5.
    void UpdateVoiceIds(const std::vector<int>& voiceIds) {
        for (const int voiceId : voiceIds)
            if (!IsReleaseVoice(voiceId)) _voiceList.emplace_back(voiceId);
    }
    bool IsReleaseVoice(int voiceId) const {
        return std::find(_voiceList.begin(), _voiceList.end(), Voice(voiceId)) != _voiceList.end();
    }

private:
    std::vector<Voice> _voiceList;
};

}  // namespace Orvane::Domain
