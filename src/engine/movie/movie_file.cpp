/*
 * Splits an Ogg file held in memory into Theora packets and a Vorbis stream, and turns single
 * frames into RGBA. The constructor runs the demultiplexer, reads the header packets and keeps the
 * remaining packets as the frames, one each. Decode creates the decoder at its first call and
 * feeds it those packets. The decoder carries its picture from one call to the next, so calls on
 * the same movie must not overlap.
 */
#include "engine/movie/movie_file.h"

#include <theora/theoradec.h>

#include "base/errors.h"
#include "engine/graphics/texture.h"

namespace Orvane {
namespace {

constexpr int HeaderCount = 3;
constexpr unsigned MaxSide = 4096;

std::string_view Bytes(const unsigned char* data, long size) {
    return {reinterpret_cast<const char*>(data), static_cast<size_t>(size)};
}

// The packet only points into the string, which must outlive it. Theora accepts its first header
// only with b_o_s set; a granulepos of -1 means that the position is unknown.
ogg_packet AsPacket(std::string& bytes, bool isFirst = false) {
    return {.packet = reinterpret_cast<unsigned char*>(bytes.data()),
            .bytes = static_cast<long>(bytes.size()),
            .b_o_s = isFirst,
            .granulepos = -1};
}

// Takes the first Theora and the first Vorbis stream out of the container.
class Demultiplexer {
public:
    explicit Demultiplexer(std::string_view bytes) {
        ogg_sync_init(&_sync);
        const auto size = static_cast<long>(bytes.size());
        if (char* buffer = ogg_sync_buffer(&_sync, size)) ogg_sync_wrote(&_sync, bytes.copy(buffer, size));
        ogg_page page;
        // A negative result means that bytes were skipped to find a page, so the loop goes on; 0
        // means that no whole page is left, which is where a file cut short ends.
        while (const int found = ogg_sync_pageout(&_sync, &page)) {
            if (found > 0) Take(page);
        }
    }
    ~Demultiplexer() {
        // Works without a picture stream too, because the state starts out zeroed.
        ogg_stream_clear(&_pictures);
        ogg_sync_clear(&_sync);
    }
    Demultiplexer(const Demultiplexer&) = delete;
    Demultiplexer& operator=(const Demultiplexer&) = delete;

    std::vector<std::string> picturePackets;
    std::string soundPages;

private:
    void Take(ogg_page& page) {
        const int serial = ogg_page_serialno(&page);
        const std::string_view body = Bytes(page.body, page.body_len);
        if (ogg_page_bos(&page) && !_soundSerial && body.starts_with("\x01vorbis")) _soundSerial = serial;
        if (ogg_page_bos(&page) && !_pictureSerial && body.starts_with("\x80theora")) {
            _pictureSerial = serial;
            ogg_stream_init(&_pictures, serial);
        }

        // Whole pages are kept, headers included, so that they form an Ogg file of their own. An
        // unset serial equals no number, so nothing is added before the stream is found.
        if (serial == _soundSerial) soundPages.append(Bytes(page.header, page.header_len)).append(body);
        if (serial != _pictureSerial) return;
        ogg_stream_pagein(&_pictures, &page);
        ogg_packet packet;
        while (const int found = ogg_stream_packetout(&_pictures, &packet)) {
            // Copied, because the packet's memory belongs to the stream and is reused by later
            // pages.
            if (found > 0) picturePackets.emplace_back(Bytes(packet.packet, packet.bytes));
        }
    }

    ogg_sync_state _sync{};
    ogg_stream_state _pictures{};
    std::optional<int> _pictureSerial, _soundSerial;
};

// From studio-range BT.601, with one colour sample for each two by two pixels.
void ToRgba(const th_ycbcr_buffer& planes, int left, int top, Bitmap& into) {
    // The sums have eight fractional bits, and the 128 in light rounds them. Without colour, luma
    // 235 gives 298 * 219 + 128 = 65390, which shifts down to 255; luma 16 gives 0. Values beyond
    // that range are clamped.
    const auto byte = [](int fixedPoint) { return static_cast<uint8_t>(std::clamp(fixedPoint >> 8, 0, 255)); };
    for (int y = 0; y < into.height; ++y) {
        const uint8_t* luma = planes[0].data + (top + y) * planes[0].stride;
        // Halved after adding top, so that an odd offset still meets the right colour row: with
        // top 1, rows 0 and 1 of the bitmap use colour rows 0 and 1.
        const uint8_t* blue = planes[1].data + (top + y) / 2 * planes[1].stride;
        const uint8_t* red = planes[2].data + (top + y) / 2 * planes[2].stride;
        uint8_t* out = into.At(0, y);
        for (int x = left; x < left + into.width; ++x) {
            const int light = 298 * (luma[x] - 16) + 128, cb = blue[x / 2] - 128, cr = red[x / 2] - 128;
            *out++ = byte(light + 409 * cr);
            *out++ = byte(light - 100 * cb - 208 * cr);
            *out++ = byte(light + 516 * cb);
            *out++ = 255;
        }
    }
}

}  // namespace

struct MovieFile::State {
    State() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    bool IsKeyFrame(int frame) {
        ogg_packet packet = AsPacket(frames.at(frame));
        return th_packet_iskeyframe(&packet) == 1;
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<std::string> frames;
    std::string sound;
    // The frame that the decoder holds.
    int decoded = -1;
};

MovieFile::MovieFile(std::string_view bytes) : _state(std::make_unique<State>()) {
    Demultiplexer streams(bytes);
    std::vector<std::string>& packets = streams.picturePackets;
    if (std::ssize(packets) <= HeaderCount) Throw("The movie has no pictures");
    th_info& info = _state->info;
    for (int i = 0; i < HeaderCount; ++i) {
        ogg_packet header = AsPacket(packets[i], i == 0);
        if (th_decode_headerin(&info, &_state->comment, &_state->setup, &header) <= 0) Throw("The movie is damaged");
    }
    // ToRgba relies on 4:2:0 colour. The last test turns away movies slower than one frame a
    // second.
    if (info.pixel_fmt != TH_PF_420 || std::max(info.frame_width, info.frame_height) > MaxSide ||
        std::min(info.pic_width, info.pic_height) == 0 || info.fps_numerator < info.fps_denominator) {
        Throw("The movie's format is not supported");
    }
    // From here on, index 0 is the first picture.
    packets.erase(packets.begin(), packets.begin() + HeaderCount);
    _state->frames = std::move(packets);
    _state->sound = std::move(streams.soundPages);
}

MovieFile::~MovieFile() = default;

// The visible picture, not the coded frame, whose sides are multiples of 16: 1080 rows are coded
// as 1088.
int MovieFile::Width() const { return static_cast<int>(_state->info.pic_width); }

int MovieFile::Height() const { return static_cast<int>(_state->info.pic_height); }

int MovieFile::FrameCount() const { return static_cast<int>(_state->frames.size()); }

double MovieFile::FramesPerSecond() const {
    return static_cast<double>(_state->info.fps_numerator) / _state->info.fps_denominator;
}

const std::string& MovieFile::Sound() const { return _state->sound; }

void MovieFile::Decode(int frame, Bitmap& into) {
    State& state = *_state;
    if (!state.decoder) state.decoder = th_decode_alloc(&state.info, state.setup);
    if (!state.decoder) return;

    // Steps back until it meets frame 0, a key frame or the one after the decoded frame, then
    // decodes forwards. With 10 decoded and 13 wanted, a key frame at 12 lets it skip 11. Going
    // back to 8 with a key frame at 6 decodes 6, 7 and 8.
    if (frame != state.decoded) {
        // A frame builds on those before it, back to a key frame.
        int next = frame;
        while (next > 0 && next != state.decoded + 1 && !state.IsKeyFrame(next)) --next;
        for (; next <= frame; ++next) {
            // A damaged frame leaves the previous picture standing.
            ogg_packet packet = AsPacket(state.frames.at(next));
            th_decode_packetin(state.decoder, &packet, nullptr);
        }
        state.decoded = frame;
    }
    th_ycbcr_buffer planes{};
    // Without a picture the bitmap keeps what it held.
    if (th_decode_ycbcr_out(state.decoder, planes) != 0 || !planes[0].data) return;
    ToRgba(planes, static_cast<int>(state.info.pic_x), static_cast<int>(state.info.pic_y), into);
}

}  // namespace Orvane
