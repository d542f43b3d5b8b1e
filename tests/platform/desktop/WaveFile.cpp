/*
 * Loads a whole wave file into memory, walks its chunks and turns the sample data into interleaved
 * floats, which can then be searched for loudness. Read takes the channel count and sample width
 * from the "fmt " chunk and needs them once it reaches "data", so the format has to come first.
 * Peak and FirstLoudFrame use the channel count to convert between frames and single samples.
 */
#include "platform/desktop/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace desktop_test {
namespace {

// Puts the little-endian value together byte by byte, so neither the host's byte order nor the
// alignment of p matters; four bytes must be readable.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

bool WaveFile::Read(const std::string& path, WaveFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no file " + path;
        return false;
    }
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
        std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF wave file (" + std::to_string(d.size()) + " bytes)";
        return false;
    }
    int format = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= d.size()) {
        const char* id = reinterpret_cast<const char*>(d.data() + pos);
        size_t size = U32(d.data() + pos + 4);
        const size_t body = pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0 && body + 16 <= d.size()) {
            format = U16(d.data() + body);
            out.channels = U16(d.data() + body + 2);
            out.sampleRate = static_cast<int>(U32(d.data() + body + 4));
            bits = U16(d.data() + body + 14);
            // Extensible: the real format is the first two bytes of the sub-format.
            if (format == 0xFFFE && size >= 26 && body + 26 <= d.size())
                format = U16(d.data() + body + 24);
        } else if (std::memcmp(id, "data", 4) == 0) {
            // A file still being written says 0 or too much; take what is there.
            size = std::min(size == 0 ? d.size() - body : size, d.size() - body);
            const unsigned char* p = d.data() + body;
            const size_t bytes = static_cast<size_t>(bits / 8);
            // Without a format chunk before the data, bits is still 0, and the walk ends in the
            // error below the loop.
            if (out.channels <= 0 || bytes == 0) break;
            // An incomplete sample at the end is dropped.
            for (size_t i = 0; i + bytes <= size; i += bytes) {
                float v = 0.0f;
                if (format == 3 && bits == 32) {
                    std::memcpy(&v, p + i, 4);
                } else if (format == 1 && bits == 16) {
                    // The signed cast restores the sign: bytes 00 80 make 0x8000, which becomes
                    // -32768 and so -1.0.
                    v = static_cast<float>(static_cast<std::int16_t>(U16(p + i))) / 32768.0f;
                } else if (format == 1 && bits == 8) {
                    // Eight-bit samples are unsigned with silence at 128, so 0 becomes -1.0 and
                    // 255 about 0.992.
                    v = (static_cast<float>(p[i]) - 128.0f) / 128.0f;
                } else {
                    error = "unsupported sample format " + std::to_string(format) + "/" +
                            std::to_string(bits);
                    return false;
                }
                out.samples.push_back(v);
            }
            return true;
        }
        // Chunks are padded to an even length that the size field leaves out: a 5-byte body at 20
        // puts the next header at 26.
        pos = body + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

float WaveFile::Peak(size_t firstFrame, size_t endFrame) const {
    const auto c = static_cast<size_t>(channels);
    // Clamping comes before the multiplication by c, which could wrap around with the default end.
    endFrame = std::min(endFrame, frames());
    float peak = 0.0f;
    for (size_t i = firstFrame * c; i < endFrame * c; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

size_t WaveFile::FirstLoudFrame(float threshold) const {
    const auto c = static_cast<size_t>(channels);
    // The index counts single samples, so with 2 channels a hit at 7 lies in frame 3.
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > threshold) return i / c;
    return frames();
}

}  // namespace desktop_test
