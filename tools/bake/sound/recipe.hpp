#pragma once

#include "tools/bake/sound/signal.hpp"
#include "tools/bake/sound/statement.hpp"

namespace bake::sound {

/// One `sound` of a recipe file: layers of synthesised gestures and sampled notes, mixed to a set loudness.
class Recipe {
public:
    static std::vector<Recipe> ReadAll(const std::string& file, const std::string& text);

    /// The sound's own name, then "<name>_2" and so on for its variants.
    std::vector<std::string> ClipNames() const;
    /// All that the clips depend on.
    std::string Text() const;
    /// One signal for each of `ClipNames`.
    std::vector<Signal> Render() const;

private:
    explicit Recipe(Statement heading);

    Signal RenderVariant(double transpose) const;

    Statement _heading;
    std::vector<Statement> _layers;
    std::vector<double> _transposes;
    double _decibels;
    double _room;
    /// In seconds; 0 for a sound that plays once.
    double _loop;
};

} // namespace bake::sound
