/*
 * Compresses audio with libvorbis and packs it into Ogg pages in memory; the disk is touched once
 * the stream is complete. WriteOgg feeds blocks to one Encoder, whose constructor has already
 * queued the headers, and closes the stream with an empty block. Samples go from the analysis
 * state through a block and a packet to a page, and Keep appends finished pages to the byte
 * string.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <fstream>
#include <span>

#include <vorbis/vorbisenc.h>

namespace lexivo::sound {
namespace {

constexpr float kQuality = 0.5;
// Fixed rather than random, because the number is written into each page and would change the
// bytes.
constexpr int kStreamSerial = 1;
constexpr size_t kBlockFrames = 4096;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&m_Info);
        vorbis_encode_init_vbr(&m_Info, kChannels, kSampleRate, kQuality);
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        ogg_stream_init(&m_Stream, kStreamSerial);
        EncodeHeaders();
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Undoes the setup backwards: the block refers to the state and the state to the info, so the
    // info goes last.
    ~Encoder() {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    // No frames end the stream.
    void Encode(std::span<const glm::vec2> frames) {
        float** channels = vorbis_analysis_buffer(&m_State, static_cast<int>(frames.size()));
        for (size_t i = 0; i < frames.size(); ++i) {
            for (int channel = 0; channel < kChannels; ++channel) channels[channel][i] = frames[i][channel];
        }
        vorbis_analysis_wrote(&m_State, static_cast<int>(frames.size()));
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_Block, &packet);
            ogg_stream_packetin(&m_Stream, &packet);
        }
        // This yields full pages, or the last one after the end of the stream, so a call may well
        // keep nothing.
        for (ogg_page page; ogg_stream_pageout(&m_Stream, &page);) Keep(page);
    }

    const std::string& Bytes() const { return m_Bytes; }

private:
    void EncodeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_Stream, &header);
        vorbis_comment_clear(&comment);
        // The audio must begin on a page of its own.
        for (ogg_page page; ogg_stream_flush(&m_Stream, &page);) Keep(page);
    }

    void Keep(const ogg_page& page) {
        m_Bytes.append(page.header, page.header + page.header_len);
        m_Bytes.append(page.body, page.body + page.body_len);
    }

    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    std::string m_Bytes;
};

}  // namespace

void WriteOgg(const Audio& audio, const std::filesystem::path& file) {
    Encoder encoder;
    // 10000 frames go in as 4096, 4096 and 1808. The loop never passes an empty block, which would
    // end the stream early.
    for (size_t i = 0; i < audio.size(); i += kBlockFrames) {
        encoder.Encode(std::span(audio).subspan(i, std::min(kBlockFrames, audio.size() - i)));
    }
    encoder.Encode({});

    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test brings out errors that the destructor would swallow.
    if (!(stream << encoder.Bytes() << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace lexivo::sound
