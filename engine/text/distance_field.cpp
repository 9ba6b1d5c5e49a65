/*
 * Two grids of squared distances carry the work: one to the nearest pixel of the shape, one to the
 * nearest pixel outside it. The coverage seeds both, then each is spread along its columns and
 * after that along its rows, which together give exact two-dimensional distances. The field keeps
 * one sample for each block of `shrink` by `shrink` pixels, the difference of the two roots scaled
 * to a byte.
 */
#include "engine/text/distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Finite on purpose: the difference of two unseeded cells is then 0, where two infinities would
// give NaN as their crossing.
constexpr float FAR_AWAY = 1e12f;

/// Squared distances to the nearest seed, by Felzenszwalb and Huttenlocher's lower envelope of parabolas.
class SquaredDistances {
public:
    // The scratch lines fit the longer side because columns and rows share them. `_starts` has one
    // more cell, since the last parabola also stores where its range ends.
    SquaredDistances(int width, int height, float initial)
        : _width(width), _height(height), _cells(static_cast<size_t>(width * height), initial),
          _line(static_cast<size_t>(std::max(width, height))), _starts(_line.size() + 1), _vertices(_line.size()) {}

    float& At(int x, int y) { return _cells[static_cast<size_t>(y * _width + x)]; }

    /// Skips the columns of the margin, which are uniform, and the rows that shrinking will not read.
    void Spread(int margin, int shrink) {
        for (int x = margin; x < _width - margin; ++x) {
            SpreadLine(&At(x, 0), _width, _height);
        }
        // Rows must come after columns, as they add the horizontal part to the column results. The
        // start and step have to match the rows that MakeDistanceField samples.
        for (int y = shrink / 2; y < _height; y += shrink) {
            SpreadLine(&At(0, y), 1, _width);
        }
    }

private:
    void SpreadLine(float* cells, int stride, int count) {
        float* line = _line.data();
        float* starts = _starts.data();
        int* vertices = _vertices.data();
        line[0] = cells[0];
        vertices[0] = 0;
        starts[0] = -FAR_AWAY;
        starts[1] = FAR_AWAY;
        for (int at = 1, last = 0; at < count; ++at) {
            // The copy is needed because the second loop overwrites cells whose old values later
            // results still use.
            line[at] = cells[at * stride];
            float crossing = 0;
            do {
                const int vertex = vertices[last];
                // The place where the two parabolas meet. With heights of 0 at 0 and 4 it is 16 /
                // 8 = 2, halfway. If that is not past the start of the older one, the older one is
                // hidden and dropped.
                crossing = (line[at] - line[vertex] + static_cast<float>(at * at - vertex * vertex)) /
                           static_cast<float>(2 * (at - vertex));
            } while (crossing <= starts[last] && --last >= 0);
            vertices[++last] = at;
            starts[last] = crossing;
            starts[last + 1] = FAR_AWAY;
        }
        for (int at = 0, parabola = 0; at < count; ++at) {
            // Positions only grow, so the index never goes back and the whole line takes linear
            // time.
            while (starts[parabola + 1] < static_cast<float>(at)) {
                ++parabola;
            }
            const int vertex = vertices[parabola];
            cells[at * stride] = line[vertex] + static_cast<float>((at - vertex) * (at - vertex));
        }
    }

    int _width;
    int _height;
    std::vector<float> _cells;
    std::vector<float> _line;
    std::vector<float> _starts;
    std::vector<int> _vertices;
};

} // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, int spread) {
    GreyImage field;
    // Rounds up, so a last partial block keeps its own pixel: a width of 10 with a shrink of 3 and
    // a spread of 14 gives 4 + 28 = 32.
    field.width = (coverage.width + shrink - 1) / shrink + 2 * spread;
    field.height = (coverage.height + shrink - 1) / shrink + 2 * spread;

    const int margin = spread * shrink;
    // The initial values describe an empty picture, so the margin and the pixels skipped below are
    // already right.
    SquaredDistances toShape(field.width * shrink, field.height * shrink, FAR_AWAY);
    SquaredDistances toOutside(field.width * shrink, field.height * shrink, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int value = coverage.pixels[static_cast<size_t>(y * coverage.width + x)];
            if (value == 0) {
                continue;
            }
            // A partly covered pixel tells how far its centre is from the edge.
            const float depth = static_cast<float>(value) / 255 - 0.5f;
            toShape.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
            // A value of 191 has a depth of about 0.25, so it is 0 from the shape and 0.06 squared
            // from the outside. A full pixel is no seed here and gets its distance from its
            // neighbours.
            toOutside.At(x + margin, y + margin) = value == 255 ? FAR_AWAY : depth > 0 ? depth * depth : 0;
        }
    }
    toShape.Spread(margin, shrink);
    toOutside.Spread(margin, shrink);

    field.pixels.reserve(static_cast<size_t>(field.width * field.height));
    for (int y = shrink / 2; y < field.height * shrink; y += shrink) {
        for (int x = shrink / 2; x < field.width * shrink; x += shrink) {
            const float depth = std::sqrt(toOutside.At(x, y)) - std::sqrt(toShape.At(x, y));
            // With a margin of 42, a depth of 0 gives 0.5, stored as 128, and a depth of 21 gives
            // 0.75, stored as 191.
            const float level = std::clamp(0.5f + depth / static_cast<float>(2 * margin), 0.f, 1.f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
        }
    }
    return field;
}

} // namespace engine
