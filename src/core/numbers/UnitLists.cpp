#include "numbers/UnitLists.h"

#include <array>
#include <cstddef>

namespace torvik {

namespace {

template <std::size_t N>
double At(const std::array<double, N>& factors, int index, double none) {
    return index >= 0 && index < static_cast<int>(N) ? factors[static_cast<std::size_t>(index)]
                                                     : none;
}

} // namespace

double InductanceListFactor(int index) {
    return At(std::array{1e-9, 1e-6, 1e-3, 1.0}, index, 0.0);
}

double AirCoilInductanceListFactor(int index) {
    return At(std::array{1.0, 1e-3, 1e-6, 1e-9}, index, 1e-6);
}

double FrequencyListFactorHz(int index) {
    return At(std::array{1.0, 1e3, 1e6, 1e9}, index, 0.0);
}

double FrequencyListFactorMHz(int index) {
    return At(std::array{1e-6, 1e-3, 1.0, 1e3}, index, 0.0);
}

double CoilDimensionMetres(double typed, bool imperialUnits) {
    return imperialUnits ? typed * 2.54 / 100.0 : typed / 1000.0;
}

} // namespace torvik
