/*
 * Encodes pictures and sound one after the other and weaves them into a single Ogg file in memory.
 * Both encoders pass their packets to an OggStream, which cuts them into pages and appends these
 * to one shared list. EncodeMovie draws and converts frames in parallel but encodes them in order,
 * then the sound, and at last sorts the pages and joins their bytes.
 */
#include "content/movie/encoder.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include "base/errors.h"
#include "content/builder/parallel.h"

namespace Orvane::Content {
namespace {

// Of 63, and of 1.
constexpr int PictureQuality = 46;
constexpr float SoundQuality = 0.5f;
// Bounds the memory, as no more than this many converted frames wait for the encoder: 70 frames go
// as 32, 32 and 6.
constexpr int FramesPerBatch = 32;

struct Page {
    // Ogg wants the streams' first pages, then their other headers, then the rest in the order of time.
    enum class Section { First, Headers, Data };
    Section section;
    double seconds;
    std::string bytes;
};

class OggStream {
public:
    // The list of pages must outlive the stream. The serial tells the streams of one file apart,
    // so the two encoders use different ones.
    OggStream(int serial, std::vector<Page>& pages) : _pages(pages) { ogg_stream_init(&_stream, serial); }
    ~OggStream() { ogg_stream_clear(&_stream); }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    void AddHeader(ogg_packet& packet) {
        // Flushing ends the page after each header, so that no data shares a page with one. The
        // library marks a stream's first packet with b_o_s.
        Add(packet, packet.b_o_s ? Page::Section::First : Page::Section::Headers, 0, ogg_stream_flush);
    }
    // Gives a page only once enough has gathered, so short packets wait. What is left at the end
    // comes out because the last packet is marked as the end of the stream.
    void AddData(ogg_packet& packet, double seconds) { Add(packet, Page::Section::Data, seconds, ogg_stream_pageout); }

private:
    void Add(ogg_packet& packet, Page::Section section, double seconds, decltype(&ogg_stream_flush) takePage) {
        ogg_stream_packetin(&_stream, &packet);
        // The page points into the stream's own memory, so its bytes are copied before the next
        // call.
        for (ogg_page page; takePage(&_stream, &page) != 0;) {
            std::string bytes(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
            _pages.push_back({section, seconds, std::move(bytes)});
        }
    }

    ogg_stream_state _stream{};
    std::vector<Page>& _pages;
};

// Studio-range BT.601: the light of each pixel, then blue and red for each two by two.
using Planes = std::array<std::vector<uint8_t>, 3>;

// Width and height must be even, since pixels are read in blocks of two by two. White gives a
// light of 16 + 219 = 235 and black 16. Blue and red are taken from the sum of four pixels, hence
// the shift by 10 instead of 8; for grey the weights cancel out and leave 128.
Planes ToPlanes(const Pixels& pixels) {
    const auto colorAt = [&](int x, int y) {
        const uint32_t argb = pixels.argb[y * pixels.width + x];
        return glm::ivec3(argb >> 16 & 255, argb >> 8 & 255, argb & 255);
    };
    const size_t area = pixels.argb.size();
    Planes planes{std::vector<uint8_t>(area), std::vector<uint8_t>(area / 4), std::vector<uint8_t>(area / 4)};
    for (int y = 0; y < pixels.height; y += 2) {
        for (int x = 0; x < pixels.width; x += 2) {
            glm::ivec3 sum(0);
            for (int part = 0; part < 4; ++part) {
                const int column = x + part % 2, row = y + part / 2;
                const glm::ivec3 color = colorAt(column, row);
                planes[0][row * pixels.width + column] =
                    16 + ((66 * color.r + 129 * color.g + 25 * color.b + 128) >> 8);
                sum += color;
            }
            const int at = y / 2 * pixels.width / 2 + x / 2;
            planes[1][at] = 128 + ((-38 * sum.r - 74 * sum.g + 112 * sum.b + 512) >> 10);
            planes[2][at] = 128 + ((112 * sum.r - 94 * sum.g - 18 * sum.b + 512) >> 10);
        }
    }
    return planes;
}

class PictureEncoder {
public:
    PictureEncoder(const MovieFormat& format, std::vector<Page>& pages) : _format(format), _stream(1, pages) {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = format.width;
        info.frame_height = info.pic_height = format.height;
        info.fps_numerator = format.framesPerSecond;
        info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = PictureQuality;
        _encoder.reset(th_encode_alloc(&info));
        if (!_encoder) Throw("A movie cannot have {}x{} pixels", format.width, format.height);

        th_comment comment;
        th_comment_init(&comment);
        // The headers must all be taken out before the first frame goes in.
        for (ogg_packet packet; th_encode_flushheader(_encoder.get(), &comment, &packet) > 0;)
            _stream.AddHeader(packet);
    }

    // Frames must come in order and end with frameCount - 1, which marks the last packet and so
    // brings out the final page.
    void Add(Planes& planes, int frame) {
        const int width = _format.width, height = _format.height;
        if (std::ssize(planes[0]) != width * height) Throw("Frame {} has the wrong size", frame);
        th_ycbcr_buffer buffer{{width, height, width, planes[0].data()},
                               {width / 2, height / 2, width / 2, planes[1].data()},
                               {width / 2, height / 2, width / 2, planes[2].data()}};
        th_encode_ycbcr_in(_encoder.get(), buffer);
        for (ogg_packet packet; th_encode_packetout(_encoder.get(), frame + 1 == _format.frameCount, &packet) > 0;) {
            _stream.AddData(packet, th_granule_time(_encoder.get(), packet.granulepos));
        }
    }

private:
    MovieFormat _format;
    OggStream _stream;
    std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> _encoder{nullptr, th_encode_free};
};

class SoundEncoder {
public:
    explicit SoundEncoder(std::vector<Page>& pages) : _stream(2, pages) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, Recording::Channels, Recording::SampleRate, SoundQuality) != 0) {
            Throw("The movie's sound cannot be encoded");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) _stream.AddHeader(header);
    }
    // Taken down in the reverse order of setting up, as the block belongs to the state and the
    // state uses the info.
    ~SoundEncoder() {
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    // Can be called once, as it ends the stream. Chunk counts the samples of all channels together
    // and must be a multiple of Channels, because Add takes the first sample of a chunk for
    // channel 0.
    void Encode(std::span<const float> samples) {
        constexpr size_t Chunk = 4096;
        for (size_t at = 0; at < samples.size(); at += Chunk)
            Add(samples.subspan(at, std::min(Chunk, samples.size() - at)));
        Add({});
    }

private:
    // No samples end the stream.
    void Add(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size() / Recording::Channels);
        float** channels = vorbis_analysis_buffer(&_state, frames);
        // The samples are interleaved: with two channels, sample 5 is the third of channel 1.
        for (size_t i = 0; i < samples.size(); ++i)
            channels[i % Recording::Channels][i / Recording::Channels] = samples[i];
        vorbis_analysis_wrote(&_state, frames);
        // A chunk may complete no block or several, so this takes whatever is ready.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            _stream.AddData(packet, vorbis_granule_time(&_state, packet.granulepos));
        }
    }

    OggStream _stream;
    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
};

}  // namespace

std::string EncodeMovie(const MovieFormat& format, const std::function<Pixels(int frame)>& drawFrame,
                        const Recording& sound) {
    std::vector<Page> pages;
    PictureEncoder pictures(format, pages);
    for (int first = 0; first < format.frameCount; first += FramesPerBatch) {
        std::vector<Planes> batch(std::min(FramesPerBatch, format.frameCount - first));
        // Each call writes only its own element of the batch, so the threads need no lock.
        ForEachInParallel(batch.size(), [&](size_t i) { batch[i] = ToPlanes(drawFrame(first + static_cast<int>(i))); });
        for (int i = 0; i < std::ssize(batch); ++i) pictures.Add(batch[i], first + i);
    }
    if (!sound.samples.empty()) SoundEncoder(pages).Encode(sound.samples);

    // The sort must be stable: header pages all have the time 0, and a stream's headers have to
    // keep their order. The picture's stay before the sound's because they were added first.
    std::ranges::stable_sort(pages, {}, [](const Page& page) { return std::pair(page.section, page.seconds); });
    std::string file;
    for (const Page& page : pages) file += page.bytes;
    return file;
}

}  // namespace Orvane::Content
