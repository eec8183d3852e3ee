#include "catalog/MaterialData.h"

namespace torvik {

const PermeabilityTable* MaterialLibrary::ferrite(const std::string& name) const {
    for (const PermeabilityTable& table : ferrites) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

const DcBiasFit* MaterialLibrary::biasFit(const std::string& mix) const {
    for (const DcBiasFit& fit : ironPowderBias.fits) {
        if (fit.mix == mix) {
            return &fit;
        }
    }
    return nullptr;
}

} // namespace torvik
