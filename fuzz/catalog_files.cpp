// The readers of the catalog and material files on any text: a family file, a ferrite's
// complex-permeability table and the iron-powder DC-bias fits. Whatever a reader accepts must be
// usable without further tests, as the readers promise: a family's pages, windings and
// application check, a table's interpolation and a fit's curve work on it.
//
// Input: the file's text, given to all three readers.
#include "FuzzSupport.h"

#include "catalog/FamilyFile.h"
#include "catalog/MaterialFile.h"
#include "display/ApplicationTexts.h"
#include "display/CatalogSelection.h"
#include "formulas/ApplicationCheck.h"
#include "formulas/DcBias.h"
#include "formulas/Impedance.h"
#include "formulas/TurnsAndWire.h"

#include <cmath>
#include <string>
#include <string_view>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

bool FinitePositiveNumber(double x) {
    return std::isfinite(x) && x > 0.0;
}

void CheckFamily(const FamilyData& data) {
    FUZZ_CHECK(!data.traits.key.empty() && !data.sizes.empty() && !data.materials.empty(),
               "a family without key, sizes or materials");
    FUZZ_CHECK(data.alDivisor == 1.0 || data.alDivisor == 10.0, "AL divisor ", data.alDivisor);
    for (const CoreSize& size : data.sizes) {
        const CoreDimensions& mm = size.millimetres;
        FUZZ_CHECK(FinitePositiveNumber(mm.innerDiameterMm) &&
                       mm.outerDiameterMm > mm.innerDiameterMm &&
                       FinitePositiveNumber(mm.heightMm) && std::isfinite(mm.outerDiameterMm),
                   "size ", size.name, ": ", mm.outerDiameterMm, " x ", mm.innerDiameterMm, " x ",
                   mm.heightMm);
        FUZZ_CHECK(FinitePositiveNumber(size.path.areaCm2) &&
                       FinitePositiveNumber(size.path.lengthCm) &&
                       FinitePositiveNumber(size.path.volumeCm3),
                   "size ", size.name, ": Ae ", size.path.areaCm2, " cm², le ", size.path.lengthCm,
                   " cm, Ve ", size.path.volumeCm3, " cm³");
    }
    for (const CoreMaterial& material : data.materials) {
        FUZZ_CHECK(FinitePositiveNumber(material.initialPermeability), "material ", material.name,
                   ": µi ", material.initialPermeability);
        FUZZ_CHECK(material.frequencyRanges.size() == data.view.controls.ranges.size(), "material ",
                   material.name, " has ", material.frequencyRanges.size(), " ranges");
        for (const FrequencyRange& range : material.frequencyRanges) {
            FUZZ_CHECK(!range.known || (range.lowMHz >= 0.0 && range.lowMHz <= range.highMHz &&
                                        std::isfinite(range.highMHz)),
                       "range \"", range.text, "\"");
        }
    }
    FUZZ_CHECK(data.alTable.size() == data.sizes.size(), "AL rows");
    for (const auto& row : data.alTable) {
        FUZZ_CHECK(row.size() == data.materials.size(), "AL columns");
        for (const double al : row) {
            FUZZ_CHECK(std::isfinite(al) && al >= 0.0, "AL ", al);
        }
    }
    FUZZ_CHECK(data.defaultSize >= 0 && data.defaultSize < static_cast<int>(data.sizes.size()) &&
                   data.defaultMaterial >= 0 &&
                   data.defaultMaterial < static_cast<int>(data.materials.size()),
               "default ", data.defaultSize, "/", data.defaultMaterial);
    if (data.traits.fluxCheck) {
        FUZZ_CHECK(FinitePositiveNumber(data.traits.fluxCheck->formConstant), "form constant");
    }

    // The family at work: its default pair on a page, a winding and an application check.
    const CoreFamily family(data);
    const int size = family.defaultSize();
    const int material = family.defaultMaterial();
    const MaterialTexts texts =
        DescribeMaterial(family, size, material, LanguageFromKey("englisch"), ",");
    CheckMasked(texts.al, texts.alWorkingValue, kAlMask, ",", "AL label");
    const SizeTexts sizeTexts = DescribeSize(family, size, false, ",");
    FUZZ_CHECK(ShowsNoNanOrInf(sizeTexts.outerDiameter) &&
                   ShowsNoNanOrInf(sizeTexts.innerDiameter) && ShowsNoNanOrInf(sizeTexts.height),
               "size texts");
    const double al = ShownAl(family, size, material);
    if (al > 0.0) {
        const CoreDimensions mm = family.dimensions(size);
        const auto winding = CalculateWinding(
            {1e-6, al * 1e-9, CatalogDimensionForWinding(static_cast<float>(mm.outerDiameterMm)),
             CatalogDimensionForWinding(static_cast<float>(mm.innerDiameterMm)),
             CatalogDimensionForWinding(static_cast<float>(mm.heightMm))});
        FUZZ_CHECK(winding || winding.fault() == Fault::Overflow,
                   "a winding on the default core faults");
        ApplicationCheckInput input;
        input.family = &family;
        input.size = size;
        input.material = material;
        input.shownAl = al;
        input.frequency = 7.1;
        input.voltage = 10.0;
        input.turns = winding ? winding.value().turns : 0;
        input.wantedInductanceH = 1e-6;
        StoredFlux stored;
        const ApplicationCheckTexts out = RunApplicationCheck(input, stored, ",");
        for (const auto* text : {&out.maxFlux, &out.flux, &out.lossDensity, &out.totalLoss,
                                 &out.temperatureRise, &out.reactance}) {
            if (*text) {
                FUZZ_CHECK(ShowsNoNanOrInf(**text), "application check shows \"", **text, "\"");
            }
        }
    }
}

void CheckPermeability(const PermeabilityTable& table) {
    FUZZ_CHECK(!table.maker.empty() && !table.name.empty() &&
                   FinitePositiveNumber(table.initialPermeability),
               "table ", table.name);
    FUZZ_CHECK(!table.core || (!table.core->family.empty() && !table.core->size.empty()),
               "a measured core without family or size");
    for (const auto* series : {&table.real, &table.imaginary}) {
        FUZZ_CHECK(series->size() >= 2, "a series of ", series->size(), " rows");
        double previous = 0.0;
        for (const PermeabilityPoint& point : *series) {
            FUZZ_CHECK(point.frequencyHz > previous && std::isfinite(point.frequencyHz) &&
                           std::isfinite(point.value),
                       "row at ", point.frequencyHz, " Hz");
            previous = point.frequencyHz;
        }
    }
    for (const PermeabilityPoint& point : table.imaginary) {
        FUZZ_CHECK(point.value >= 0.0, "µ″ ", point.value, " at ", point.frequencyHz, " Hz");
    }
    const MaterialModel model = MaterialModel::FromTable(table);
    FUZZ_CHECK(model.lowHz() > 0.0 && model.lowHz() < model.highHz(), "table range ", model.lowHz(),
               " to ", model.highHz());
    for (const double f :
         {model.lowHz(), std::sqrt(model.lowHz()) * std::sqrt(model.highHz()), model.highHz()}) {
        const auto mu = model.at(std::clamp(f, model.lowHz(), model.highHz()));
        FUZZ_CHECK(mu && std::isfinite(mu->real) && std::isfinite(mu->imaginary) &&
                       mu->imaginary >= 0.0,
                   "µ at ", f, " Hz");
    }
}

void CheckBias(const DcBiasData& data) {
    FUZZ_CHECK(!data.source.empty() && !data.fits.empty(), "bias data");
    for (const DcBiasFit& fit : data.fits) {
        FUZZ_CHECK(fit.a > 0.0 && fit.b > 0.0 && fit.c > 0.0 && fit.initialPermeability > 0.0,
                   "fit ", fit.mix);
        // 100 % without current.
        const auto start = RemainingPermeabilityPercent(fit, 0.0);
        FUZZ_CHECK(start && std::fabs(start.value() - 100.0) <= 0.5, "mix ", fit.mix, " starts at ",
                   start.valueOr(-1.0), " %");
        const auto curve = BiasCurve(fit, 10.0, 5.0, 1.0, 11);
        for (const BiasPoint& point : curve) {
            FUZZ_CHECK(std::isfinite(point.currentA) && std::isfinite(point.inductanceUh),
                       "bias curve of mix ", fit.mix);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto checkError = [lineCount](const DataError& error) {
        FUZZ_CHECK(error.line >= 0 && error.line <= lineCount && !error.message.empty(),
                   "error at line ", error.line, " of ", lineCount, ": ", error.message);
    };

    const auto family = ReadFamilyFile(text);
    if (family) {
        CheckFamily(family.value());
    } else {
        checkError(family.error());
    }
    const auto table = ReadPermeabilityFile(text, "fuzz");
    if (table) {
        CheckPermeability(table.value());
    } else {
        checkError(table.error());
    }
    const auto bias = ReadDcBiasFile(text);
    if (bias) {
        CheckBias(bias.value());
    } else {
        checkError(bias.error());
    }
    const auto saturation = ReadSaturationFile(text);
    if (saturation) {
        for (const SaturationEntry& entry : saturation.value().entries) {
            FUZZ_CHECK(entry.gauss > 0.0 && entry.gauss <= 10000.0 && !entry.material.empty() &&
                           !entry.source.empty(),
                       "a saturation entry out of its limits: ", entry.gauss, " G");
        }
    } else {
        checkError(saturation.error());
    }
    return 0;
}
