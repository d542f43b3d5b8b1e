#include "platform/shared/GlyphField.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace desktop {
namespace {

// The fine drawing's pixels per field pixel; odd, so that a fine pixel's centre lies on each
// field pixel's centre, where the field is measured.
constexpr int kFine = 3;
constexpr float kFar = 1e20f;

// Squared distances along each column to the nearest pixel where `d` is 0, in place.
void Columns(std::vector<float>& d, int width, int height) {
    for (int x = 0; x < width; ++x) {
        float* column = &d[static_cast<size_t>(x)];
        const auto at = [&](int y) -> float& {
            return column[static_cast<std::ptrdiff_t>(y) * width];
        };
        int last = -1;
        for (int y = 0; y < height; ++y) {
            if (at(y) == 0.0f) last = y;
            const float dy = static_cast<float>(y - last);
            at(y) = last < 0 ? kFar : dy * dy;
        }
        last = -1;
        for (int y = height - 1; y >= 0; --y) {
            if (at(y) == 0.0f) last = y;
            const float dy = static_cast<float>(last - y);
            if (last >= 0) at(y) = std::min(at(y), dy * dy);
        }
    }
}

// One row of the exact squared distance transform (the lower envelope of the parabolas
// rooted at each pixel's column distance), in place.
class RowTransform {
public:
    void Run(float* f, int n) {
        roots_.resize(static_cast<size_t>(n));
        bounds_.resize(static_cast<size_t>(n) + 1);
        out_.resize(static_cast<size_t>(n));
        const auto meet = [&](int q, int p) {
            return ((f[q] + static_cast<float>(q * q)) - (f[p] + static_cast<float>(p * p))) /
                   static_cast<float>(2 * (q - p));
        };
        int k = 0;
        roots_[0] = 0;
        bounds_[0] = -kFar;
        bounds_[1] = kFar;
        for (int q = 1; q < n; ++q) {
            float s = meet(q, roots_[static_cast<size_t>(k)]);
            while (k > 0 && s <= bounds_[static_cast<size_t>(k)]) {
                --k;
                s = meet(q, roots_[static_cast<size_t>(k)]);
            }
            ++k;
            roots_[static_cast<size_t>(k)] = q;
            bounds_[static_cast<size_t>(k)] = s;
            bounds_[static_cast<size_t>(k) + 1] = kFar;
        }
        k = 0;
        for (int q = 0; q < n; ++q) {
            while (bounds_[static_cast<size_t>(k) + 1] < static_cast<float>(q)) ++k;
            const int p = roots_[static_cast<size_t>(k)];
            out_[static_cast<size_t>(q)] = static_cast<float>((q - p) * (q - p)) + f[p];
        }
        std::copy(out_.begin(), out_.end(), f);
    }

private:
    std::vector<int> roots_;
    std::vector<float> bounds_;
    std::vector<float> out_;
};

// Squared distances, in fine pixels, to the nearest pixel where `d` is 0: whole columns,
// then only the rows through field pixels' centres.
void Transform(std::vector<float>& d, int width, int height, RowTransform& rows) {
    Columns(d, width, height);
    for (int y = kFine / 2; y < height; y += kFine)
        rows.Run(&d[static_cast<size_t>(y) * static_cast<size_t>(width)], width);
}

}  // namespace

GlyphField GlyphField::Bake(const stbtt_fontinfo& font, float scale, int glyph, int spread) {
    GlyphField field;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x0 >= x1 || y0 >= y1) return field;
    field.left = x0 - spread;
    field.top = y0 - spread;
    field.width = x1 - x0 + 2 * spread;
    field.height = y1 - y0 + 2 * spread;
    const int fineWidth = field.width * kFine, fineHeight = field.height * kFine;
    const size_t fineCount = static_cast<size_t>(fineWidth) * static_cast<size_t>(fineHeight);

    std::vector<std::uint8_t> coverage(fineCount, 0);
    stbtt_vertex* vertices = nullptr;
    const int vertexCount = stbtt_GetGlyphShape(&font, glyph, &vertices);
    stbtt__bitmap target{fineWidth, fineHeight, fineWidth, coverage.data()};
    // Flatness as the font library's own drawing uses; y flipped, as its boxes are.
    stbtt_Rasterize(&target, 0.35f, vertices, vertexCount, scale * kFine, scale * kFine, 0.0f, 0.0f,
                    field.left * kFine, field.top * kFine, 1, nullptr);
    stbtt_FreeShape(&font, vertices);

    // Distances from each outside pixel to the inside, and from each inside one to the outside.
    std::vector<float> toInside(fineCount), toOutside(fineCount);
    for (size_t i = 0; i < fineCount; ++i) {
        const bool inside = coverage[i] >= 128;
        toInside[i] = inside ? 0.0f : kFar;
        toOutside[i] = inside ? kFar : 0.0f;
    }
    RowTransform rows;
    Transform(toInside, fineWidth, fineHeight, rows);
    Transform(toOutside, fineWidth, fineHeight, rows);

    // The outline lies half a fine pixel from the centres of the pixels either side of it.
    const float perFinePixel = 128.0f / static_cast<float>(spread * kFine);
    field.pixels.resize(static_cast<size_t>(field.width) * static_cast<size_t>(field.height));
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x) {
            const size_t i =
                static_cast<size_t>(y * kFine + kFine / 2) * static_cast<size_t>(fineWidth) +
                static_cast<size_t>(x * kFine + kFine / 2);
            const float distance = toInside[i] > 0.0f ? -(std::sqrt(toInside[i]) - 0.5f)
                                                      : std::sqrt(toOutside[i]) - 0.5f;
            field.pixels[static_cast<size_t>(y) * static_cast<size_t>(field.width) +
                         static_cast<size_t>(x)] =
                static_cast<std::uint8_t>(
                    std::clamp(128.0f + perFinePixel * distance, 0.0f, 255.0f));
        }
    return field;
}

}  // namespace desktop
