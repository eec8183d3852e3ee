// What the core's calculations cost: number text, every calculation a frame or tool window runs,
// a walk over every catalog entry as the pages show it, the impedance sweep and the core
// finder's search. Each benchmark runs one user-visible step with the inputs of a typical case.
#include "ScaledCatalog.h"
#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "display/AirCoil.h"
#include "display/AlToolTexts.h"
#include "display/ApplicationTexts.h"
#include "display/CatalogSelection.h"
#include "display/ConversionTexts.h"
#include "display/CopperTexts.h"
#include "display/InductanceTexts.h"
#include "display/ResonanceTexts.h"
#include "display/TurnsDisplay.h"
#include "formulas/ApplicationCheck.h"
#include "formulas/CoreFinder.h"
#include "formulas/Impedance.h"
#include "formulas/InductanceFromTurns.h"
#include "formulas/TurnsAndWire.h"
#include "formulas/WindingStudy.h"
#include "numbers/NumberText.h"
#include "text/StringTable.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace torvik {
namespace {

constexpr std::string_view kPoint = ".";

const CoreFamily& Ferrite() {
    return CoreCatalog::Get().family(CoreFamilyId::FerriteFt);
}

// FT50 in material 43, the pair the ferrite page starts with.
struct Selection {
    int size;
    int material;
};
Selection DefaultSelection(const CoreFamily& family) {
    return {family.defaultSize(), family.defaultMaterial()};
}

void Parse(benchmark::State& state) {
    constexpr std::array<std::string_view, 4> typed = {"12,5", "0.047", "1.5E-6", " 2 200 "};
    for (auto _ : state) {
        for (const std::string_view text : typed) {
            benchmark::DoNotOptimize(ParseInput(text));
        }
    }
}
BENCHMARK(Parse);

void Format(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(2.675, "##0.0#", kPoint));
        benchmark::DoNotOptimize(FormatNumber(440.0F, "##0.0#", kPoint));
        benchmark::DoNotOptimize(FormatNumber(0.000123, "###0.0###", kPoint));
        benchmark::DoNotOptimize(FormatSignificant(2627.4, 4, kPoint));
    }
}
BENCHMARK(Format);

// The turns frame: 10 µH on the default ferrite core, with the texts it shows.
void TurnsAndWire(benchmark::State& state) {
    const CoreFamily& family = Ferrite();
    const auto [size, material] = DefaultSelection(family);
    const CoreDimensions mm = family.dimensions(size);
    WindingInput input;
    input.inductanceH = 10e-6;
    input.alHenryPerTurnSquared = ShownAl(family, size, material) * 1e-9;
    input.outerDiameterMm = CatalogDimensionForWinding(static_cast<float>(mm.outerDiameterMm));
    input.innerDiameterMm = CatalogDimensionForWinding(static_cast<float>(mm.innerDiameterMm));
    input.heightMm = CatalogDimensionForWinding(static_cast<float>(mm.heightMm));
    for (auto _ : state) {
        const auto result = CalculateWinding(input);
        benchmark::DoNotOptimize(
            DescribeWinding(result.value(), false, LanguageFromKey("deutsch"), kPoint));
    }
}
BENCHMARK(TurnsAndWire);

void InductanceFromTurns(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DescribeInductanceFromTurns("12", 440.0, 7.1e6, kPoint));
    }
}
BENCHMARK(InductanceFromTurns);

// The application frame at 7.1 MHz and 5 V on the default ferrite core with its 5 turns.
void ApplicationCheck(benchmark::State& state) {
    const CoreFamily& family = Ferrite();
    const auto [size, material] = DefaultSelection(family);
    ApplicationCheckInput input;
    input.family = &family;
    input.size = size;
    input.material = material;
    input.shownAl = ShownAl(family, size, material);
    input.frequency = 7.1;
    input.voltage = 5.0;
    input.turns = 5;
    input.wantedInductanceH = 10e-6;
    for (auto _ : state) {
        StoredFlux stored;
        benchmark::DoNotOptimize(RunApplicationCheck(input, stored, kPoint));
    }
}
BENCHMARK(ApplicationCheck);

// The air-coil page's three frames.
void AirCoil(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DescribeSolenoidTurns(1e-6, 0.01, 0.02, false, kPoint));
        benchmark::DoNotOptimize(DescribeSolenoidInductance(12.0, 10.0, 20.0, false, kPoint));
        benchmark::DoNotOptimize(DescribeStraightWire(1.0, 100.0, false, false, "18", kPoint));
    }
}
BENCHMARK(AirCoil);

// One calculation of each tool window.
void ToolCalculations(benchmark::State& state) {
    const CoreDimensionsText core{"12.7", "7.15", "4.9", "0.1"};
    ResonanceInput resonance;
    resonance.inductance = "10";
    resonance.capacitance = "100";
    CopperInput copper;
    copper.length = "2";
    copper.diameterMm = "0.5";
    copper.temperature = "20";
    for (auto _ : state) {
        benchmark::DoNotOptimize(AlFromTestWinding("10", "44", core, kPoint));
        benchmark::DoNotOptimize(AlFromPermeability("850", core, kPoint));
        benchmark::DoNotOptimize(SolveResonance(resonance, kPoint));
        benchmark::DoNotOptimize(CopperResistance(copper, kPoint));
        benchmark::DoNotOptimize(ImperialToMetric("2.5", 0, kPoint));
        benchmark::DoNotOptimize(MetricToImperial("25", 0, kPoint));
        benchmark::DoNotOptimize(GaugeDiameter("22", kPoint));
        benchmark::DoNotOptimize(CelsiusToFahrenheit("20", kPoint));
    }
}
BENCHMARK(ToolCalculations);

// Every size and material of every family as its page shows them: dimensions, AL, µi, note and
// extras.
void CatalogWalk(benchmark::State& state) {
    const CoreCatalog& catalog = CoreCatalog::Get();
    int pairs = 0;
    for (auto _ : state) {
        pairs = 0;
        for (const CoreFamily& family : catalog.families()) {
            for (int size = 0; size < family.sizeCount(); ++size) {
                benchmark::DoNotOptimize(DescribeSize(family, size, false, kPoint));
                for (int material = 0; material < family.materialCount(); ++material) {
                    benchmark::DoNotOptimize(DescribeMaterial(family, size, material,
                                                              LanguageFromKey("englisch"), kPoint));
                    ++pairs;
                }
            }
        }
    }
    state.counters["pairs"] = pairs;
}
BENCHMARK(CatalogWalk)->Unit(benchmark::kMicrosecond);

// The impedance window's study of 10 turns on an FT240 in 43 from 0.1 to 100 MHz: the 1000-point
// sweep, the marker, the self-resonance and the tolerance band.
void ImpedanceStudy(benchmark::State& state) {
    const PermeabilityTable* table = BuiltInMaterials().ferrite({"Fair-Rite", "43"});
    if (table == nullptr) {
        state.SkipWithError("no permeability table for 43");
        return;
    }
    const MaterialModel material = MaterialModel::FromTable(*table);
    WindingStudyInputs inputs;
    inputs.millimetres = CoreDimensions{61.0, 35.55, 12.7};
    inputs.turns = 10.0;
    inputs.shuntCapacitancePf = 5.0;
    inputs.markerMHz = 7.0;
    inputs.catalogAlNh = 1075.0;
    inputs.tolerancePercent = 20.0;
    inputs.pathLengthCm = 14.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StudyWinding(material, nullptr, inputs));
    }
}
BENCHMARK(ImpedanceStudy)->Unit(benchmark::kMicrosecond);

// The finder's index over the program's catalog (1) or one grown to ten times its size (10).
const CoreFinderIndex& FinderIndex(int copies) {
    static std::map<int, std::unique_ptr<CoreFinderIndex>> built;
    std::unique_ptr<CoreFinderIndex>& index = built[copies];
    if (!index) {
        index = std::make_unique<CoreFinderIndex>(ScaledCatalog(copies), BuiltInMaterials());
    }
    return *index;
}

FinderRequirement EveryFamily(FinderKind kind, int copies) {
    FinderRequirement requirement;
    requirement.kind = kind;
    requirement.families = std::vector<bool>(ScaledCatalog(copies).families().size(), true);
    requirement.maxStack = kMaxFinderStack;
    return requirement;
}

// What the finder window builds once when it opens.
void FinderIndexBuild(benchmark::State& state) {
    for (auto _ : state) {
        const CoreFinderIndex index(CoreCatalog::Get(), BuiltInMaterials());
        benchmark::DoNotOptimize(index.pairs().data());
    }
}
BENCHMARK(FinderIndexBuild)->Unit(benchmark::kMicrosecond);

// One search of the prepared index per iteration; the candidates it weighed are reported.
void SearchRepeatedly(benchmark::State& state, const FinderRequirement& requirement, int copies) {
    const CoreFinderIndex& index = FinderIndex(copies);
    int candidates = 0;
    for (auto _ : state) {
        const FinderResult result = FindCores(index, requirement);
        candidates = result.candidates;
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["candidates"] = candidates;
    state.SetLabel(copies == 1 ? "catalog" : std::to_string(copies) + " x catalog");
}

// 22 µH at 7 MHz with 30 V across, 0.8 mm wire in one layer, every family, up to four stacked;
// over the program's catalog and over one ten times its size (goal: 5 ms).
void FinderInductor(benchmark::State& state) {
    const auto copies = static_cast<int>(state.range(0));
    FinderRequirement requirement = EveryFamily(FinderKind::Inductor, copies);
    requirement.inductanceH = 22e-6;
    requirement.frequencyMHz = 7.0;
    requirement.voltage = 30.0;
    requirement.wireMm = 0.8;
    requirement.singleLayer = true;
    SearchRepeatedly(state, requirement, copies);
}
BENCHMARK(FinderInductor)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// At least 1 kΩ from 3.5 to 30 MHz within 20 turns, every family, up to four stacked; as above.
void FinderChoke(benchmark::State& state) {
    const auto copies = static_cast<int>(state.range(0));
    FinderRequirement requirement = EveryFamily(FinderKind::Choke, copies);
    requirement.minImpedanceOhm = 1000.0;
    requirement.bandLowMHz = 3.5;
    requirement.bandHighMHz = 30.0;
    requirement.maxTurns = 20;
    SearchRepeatedly(state, requirement, copies);
}
BENCHMARK(FinderChoke)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace torvik

BENCHMARK_MAIN();
