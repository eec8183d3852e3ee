// The amateur bands from 160 m to 70 cm that the impedance plot shades: the widest edges any of
// the three IARU regions allocates (60 m: the WRC-15 band; 4 m: region 1 only).
#pragma once

#include <array>
#include <string_view>

namespace torvik {

struct AmateurBand {
    std::string_view name;
    double lowMHz;
    double highMHz;
};

inline constexpr std::array<AmateurBand, 14> kAmateurBands{{
    {"160 m", 1.8, 2.0},
    {"80 m", 3.5, 4.0},
    {"60 m", 5.3515, 5.3665},
    {"40 m", 7.0, 7.3},
    {"30 m", 10.1, 10.15},
    {"20 m", 14.0, 14.35},
    {"17 m", 18.068, 18.168},
    {"15 m", 21.0, 21.45},
    {"12 m", 24.89, 24.99},
    {"10 m", 28.0, 29.7},
    {"6 m", 50.0, 54.0},
    {"4 m", 70.0, 70.5},
    {"2 m", 144.0, 148.0},
    {"70 cm", 420.0, 450.0},
}};

// The band a frequency lies in, or null.
constexpr const AmateurBand* AmateurBandAt(double frequencyMHz) {
    for (const AmateurBand& band : kAmateurBands) {
        if (frequencyMHz >= band.lowMHz && frequencyMHz <= band.highMHz) {
            return &band;
        }
    }
    return nullptr;
}

} // namespace torvik
