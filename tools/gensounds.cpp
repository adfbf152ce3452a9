// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's own event sounds as WAV files (16-bit PCM, mono, 22050 Hz) into the
// folder given on the command line. Run by the build, so the sounds are made from this file
// and nothing but it: sine tones with a soft attack and a bell-like decay.
//
//   gensounds <folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double start;   // seconds from the beginning of the sound
    double length;  // seconds
    double freq;    // Hz at the start
    double freqEnd; // Hz at the end (a glide when it differs)
    double level;   // 0..1
    double decay;   // per second, exponential
};

std::vector<double> render(const std::vector<Note>& notes, double total)
{
    std::vector<double> mix(size_t(total * kRate), 0.0);
    for (const Note& n : notes) {
        const size_t first = size_t(n.start * kRate);
        const size_t count = size_t(n.length * kRate);
        double phase = 0.0;
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / kRate;
            const double f = n.freq + (n.freqEnd - n.freq) * (t / n.length);
            phase += 2 * kPi * f / kRate;
            // 5 ms attack, exponential decay, 10 ms release: no clicks at either end.
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (n.length - t) / 0.010);
            const double env = attack * release * std::exp(-n.decay * t);
            // A little of the octave above gives the tone a rounder, bell-like colour.
            const double s = std::sin(phase) + 0.25 * std::sin(2 * phase);
            mix[first + i] += n.level * env * s / 1.25;
        }
    }
    return mix;
}

void put16(std::string& out, uint16_t v)
{
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void put32(std::string& out, uint32_t v)
{
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

std::string wave(const std::vector<double>& samples)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out;
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);        // fmt chunk size
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, kRate);     // sample rate
    put32(out, kRate * 2); // bytes per second
    put16(out, 2);         // block align
    put16(out, 16);        // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        put16(out, uint16_t(int16_t(std::lround(clipped * 32767 * 0.8))));
    }
    return out;
}

struct Sound {
    const char* fileName;
    double total;
    std::vector<Note> notes;
};

std::vector<Sound> sounds()
{
    return {
        // Three rising bell notes, ending well within the one-second alarm tick.
        {"padlark-alarm.wav",
         0.62,
         {{0.00, 0.22, 880.0, 880.0, 0.8, 6},
          {0.18, 0.22, 1108.7, 1108.7, 0.8, 6},
          {0.36, 0.26, 1318.5, 1318.5, 0.9, 5}}},
        // A gentle rising fifth.
        {"padlark-startup.wav",
         0.34,
         {{0.00, 0.16, 659.3, 659.3, 0.6, 8}, {0.13, 0.21, 987.8, 987.8, 0.6, 7}}},
        // A short upward pop.
        {"padlark-new-note.wav", 0.10, {{0.00, 0.10, 880.0, 1320.0, 0.6, 15}}},
        // A falling swoosh.
        {"padlark-trash-note.wav", 0.16, {{0.00, 0.16, 900.0, 420.0, 0.55, 10}}},
        // Three falling notes.
        {"padlark-empty-trash.wav",
         0.30,
         {{0.00, 0.11, 784.0, 784.0, 0.55, 12},
          {0.09, 0.11, 659.3, 659.3, 0.55, 12},
          {0.18, 0.12, 523.3, 523.3, 0.55, 10}}},
        // Two quick high notes.
        {"padlark-goto-note.wav",
         0.16,
         {{0.00, 0.08, 1568.0, 1568.0, 0.5, 14}, {0.07, 0.09, 2093.0, 2093.0, 0.5, 14}}},
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const Sound& s : sounds()) {
        const std::string path = folder + "/" + s.fileName;
        const std::string bytes = wave(render(s.notes, s.total));
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::fprintf(stderr, "gensounds: cannot write %s\n", path.c_str());
            if (f)
                std::fclose(f);
            return 1;
        }
        if (std::fclose(f) != 0) {
            std::fprintf(stderr, "gensounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
