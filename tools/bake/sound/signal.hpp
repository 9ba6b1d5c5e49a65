#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace bake::sound {

constexpr int SAMPLE_RATE = 44100;
constexpr double TAU = 2 * std::numbers::pi;

/// The samples of one channel.
using Signal = std::vector<float>;
/// One or two channels of equal length.
using Channels = std::vector<Signal>;

/// Random numbers that are the same on every machine, so that a bake can be repeated.
class Dice {
public:
    explicit Dice(const std::string& seed);
    /// From -1 to 1.
    double Roll() { return static_cast<double>(_engine()) / 2147483648.0 - 1; }

private:
    std::mt19937 _engine;
};

std::size_t ToSamples(double seconds);
double ToGain(double decibels);
double ToDecibels(double gain);
double ToHertz(double key);

/// Adds `from` at an offset; `into` grows as needed.
void Mix(Signal& into, const Signal& from, std::size_t offset, double gain);
void Scale(Signal& signal, double gain);
/// Lets the last `seconds` die away.
void FadeOut(Signal& signal, double seconds);
/// Cuts to `length`, adding what rings on past the end to the start, so that the signal loops without a seam.
void WrapAround(Signal& signal, std::size_t length);
void LowPass(Signal& signal, double hertz);
/// Takes out rumble and any constant offset.
void HighPass(Signal& signal, double hertz);
/// The echo of a small, soft room, without the direct sound. Each `side` has echoes of its own.
Signal Reverberate(const Signal& dry, int side);

double Peak(const Signal& signal);
/// The RMS of the loudest tenth of a second: how loud an effect seems.
double BurstLoudness(const Signal& signal);
/// The RMS with pauses left out: how loud a tune, a part or a loop seems.
double SteadyLoudness(const Signal& signal);

} // namespace bake::sound
