/*
 * Computes the outlines of two shapes that SVG lacks and writes them as path data. ConvertShape
 * takes the shape's own attributes out of the map, so that the path carries only d and the rest,
 * such as a fill.
 */
#include "tools/bake/sprites/shapes.hpp"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {
namespace {

struct Oval {
    double x, y, rx, ry;

    /// `turn` runs clockwise from the top; `reach` is 1 on the rim.
    std::string At(double turn, double reach) const {
        const double angle = turn * 2 * std::numbers::pi;
        // The trailing space lets points be strung together. A quarter turn at reach 1 is the
        // rightmost point, at x + rx.
        return fmt::format("{:.2f} {:.2f} ", x + std::sin(angle) * rx * reach, y - std::cos(angle) * ry * reach);
    }
};

Oval TakeOval(Attributes& attributes) {
    const auto take = [&](const char* name, double ifAbsent) { return ToNumber(Take(attributes, name), ifAbsent); };
    const double radius = take("r", 50);
    return {take("cx", 0), take("cy", 0), take("rx", radius), take("ry", radius)};
}

std::string FluffPath(const Oval& oval, double bumps, double depth) {
    const double step = 1 / bumps;
    // More bumps make each one flatter: 14 at depth 1 put the control points at 1 + 2.6 / 14,
    // about 1.19 radii.
    const double reach = 1 + depth * step * 2.6;
    std::string path = "M" + oval.At(-step / 2, 1);
    for (int bump = 0; bump < bumps; ++bump) {
        const double middle = bump * step;
        path += "C" + oval.At(middle - step * 0.3, reach) + oval.At(middle + step * 0.3, reach) +
                oval.At(middle + step / 2, 1);
    }
    return path + "Z";
}

std::string StarPath(const Oval& oval, double points, double inner) {
    std::string path = "M";
    for (int point = 0; point < points; ++point) {
        // `points` is a double, so the division keeps its fraction: of 5 points, the second tip is
        // at 0.2 turns and the notch after it at 0.3.
        path += oval.At(point / points, 1) + oval.At((point + 0.5) / points, inner);
    }
    return path + "Z";
}

} // namespace

std::string Take(Attributes& attributes, const std::string& name) {
    const auto node = attributes.extract(name);
    return node ? node.mapped() : "";
}

double ToNumber(const std::string& text, double ifEmpty) {
    double number = ifEmpty;
    const char* end = text.data() + text.size();
    // The number must fill the whole text, so 12px is refused.
    if (!text.empty() && std::from_chars(text.data(), end, number).ptr != end) {
        throw std::invalid_argument("\"" + text + "\" is not a number");
    }
    return number;
}

void ConvertShape(std::string& tag, Attributes& attributes) {
    const auto take = [&](const char* name, double ifAbsent) { return ToNumber(Take(attributes, name), ifAbsent); };
    if (tag == "fluff") {
        attributes["d"] = FluffPath(TakeOval(attributes), take("bumps", 14), take("depth", 1));
        tag = "path";
    } else if (tag == "star") {
        attributes["d"] = StarPath(TakeOval(attributes), take("points", 5), take("inner", 0.52));
        tag = "path";
    }
}

} // namespace bake
