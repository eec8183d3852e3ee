#include "frames/WindingCalculations.h"

#include "dialogs/MessageBox.h"
#include "formulas/ApplicationCheck.h"
#include "formulas/Calibration.h"
#include "formulas/InductanceFromTurns.h"
#include "frames/ApplicationFrame.h"
#include "frames/InductanceFrame.h"
#include "frames/TurnsFrame.h"
#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "numbers/UnitLists.h"
#include "pages/CatalogPage.h"
#include "pages/UnknownCorePage.h"
#include "session/Session.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <string>

namespace torvik {

WindingCalculations::WindingCalculations(Session& session, const Controls& controls,
                                         QObject* parent)
    : QObject(parent)
    , session_(session)
    , pages_(controls.pages)
    , unknownCore_(controls.unknownCore)
    , turns_(controls.turns)
    , inductance_(controls.inductance)
    , application_(controls.application)
    , hint_(controls.hint) {
    connect(turns_->calculateButton(), &QPushButton::clicked, this,
            &WindingCalculations::calculateTurns);
    connect(inductance_->calculateButton(), &QPushButton::clicked, this,
            &WindingCalculations::calculateInductance);
    connect(application_->calculateButton(), &QPushButton::clicked, this,
            &WindingCalculations::checkApplication);
    OnKeyRelease(inductance_->turnsField(), [this] { inductance_->clearResults(); });
    connect(application_->maxFluxUnitList(), &QComboBox::currentIndexChanged, this, [this] {
        application_->showMaxFlux(QString::fromStdString(DescribeFlux(
            session_.state().storedMaxFluxGauss,
            application_->maxFluxUnitList()->currentIndex() == 1, session_.decimalSeparator())));
    });
    connect(application_->fluxUnitList(), &QComboBox::currentIndexChanged, this, [this] {
        application_->showFlux(QString::fromStdString(DescribeFlux(
            session_.state().storedFluxGauss, application_->fluxUnitList()->currentIndex() == 1,
            session_.decimalSeparator())));
    });
}

CatalogPage* WindingCalculations::activePage() const {
    const int tab = session_.state().activeTab;
    if (KindOfTab(tab, static_cast<int>(pages_.size())) != TabKind::Catalog) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(tab - 1)];
}

bool WindingCalculations::airCoilsActive() const {
    return KindOfTab(session_.state().activeTab, static_cast<int>(pages_.size())) ==
           TabKind::AirCoils;
}

void WindingCalculations::rerunAfterSelection() {
    if (!session_.state().printing) {
        inductance_->clearResults();
    }
    if (!turns_->inductanceField()->text().isEmpty()) {
        calculateTurns();
    }
    if (!application_->frequencyField()->text().isEmpty()) {
        checkApplication();
    }
    if (!inductance_->turnsField()->text().isEmpty()) {
        calculateInductance();
    }
}

double WindingCalculations::activeShownAl() const {
    if (const CatalogPage* page = activePage()) {
        return page->shownAl();
    }
    if (airCoilsActive()) {
        return 0.0;
    }
    return ParseInput(unknownCore_->alField()->text().toStdString()).valueOr(0.0);
}

double WindingCalculations::frequencyHz() const {
    const double factor = FrequencyListFactorHz(application_->frequencyUnitList()->currentIndex());
    const auto value = ParseInput(application_->frequencyField()->text().toStdString());
    // An unreadable frequency leaves the reactance uncomputed rather than showing a wrong one.
    return value ? value.value() * factor : std::numeric_limits<double>::quiet_NaN();
}

void WindingCalculations::calculateInductance() {
    ClearText(hint_);
    if (airCoilsActive()) {
        return;
    }
    const auto texts =
        DescribeInductanceFromTurns(inductance_->turnsField()->text().toStdString(),
                                    activeShownAl(), frequencyHz(), session_.decimalSeparator());
    if (texts) {
        inductance_->showResult(texts.value());
    }
}

void WindingCalculations::checkApplication() {
    ClearText(hint_);
    ProgramState& state = session_.state();
    if (airCoilsActive()) {
        return;
    }
    ApplicationCheckInput input;
    if (const CatalogPage* page = activePage()) {
        input.family = &page->catalogFamily();
        input.size = page->sizeIndex();
        input.material = page->materialIndex();
    }
    input.shownAl = activeShownAl();
    input.frequency = ParseInput(application_->frequencyField()->text().toStdString())
                          .valueOr(std::numeric_limits<double>::quiet_NaN());
    input.frequencyUnit = application_->frequencyUnitList()->currentIndex();
    const QString voltage = application_->voltageField()->text();
    input.voltage = ParseInput(voltage.isEmpty() ? "0" : voltage.toStdString()).valueOr(0.0);
    input.turns = turns_->shownTurns();
    input.wantedInductanceH = turns_->wantedInductanceH().valueOr(0.0);
    input.maxFluxShownNotComputable = application_->maxFluxNotComputable();
    input.maxFluxInMilliTesla = application_->maxFluxUnitList()->currentIndex() == 1;
    input.fluxInMilliTesla = application_->fluxUnitList()->currentIndex() == 1;

    StoredFlux stored{state.storedMaxFluxGauss, state.storedFluxGauss};
    const ApplicationCheckTexts texts =
        RunApplicationCheck(input, stored, session_.decimalSeparator());
    state.storedMaxFluxGauss = stored.maxFluxGauss;
    state.storedFluxGauss = stored.fluxGauss;
    application_->showResult(texts);
}

QString WindingCalculations::turnsRangeTip(double wantedH) const {
    const CatalogPage* page = activePage();
    if (page == nullptr) {
        return {};
    }
    const double tolerance =
        MaterialAlTolerance(page->catalogFamily(), page->materialIndex()).percent;
    const auto range = TurnsRangeForInductance(wantedH, page->shownAl(), tolerance);
    if (tolerance <= 0.0 || !range) {
        return {};
    }
    const std::string separator = session_.decimalSeparator();
    return CaptionText(Text::TurnsRangeTip, session_.state().language())
        .arg(QString::fromStdString(FormatNumber(tolerance, "0.#", separator)))
        .arg(std::round(range.value().fewest), 0, 'f', 0)
        .arg(std::round(range.value().most), 0, 'f', 0);
}

void WindingCalculations::calculateTurns() {
    const ProgramState& state = session_.state();
    if (airCoilsActive()) {
        return;
    }
    const std::string separator = session_.decimalSeparator();

    WindingInput input;
    if (const CatalogPage* page = activePage()) {
        const double al = page->shownAl();
        if (al == 0.0) {
            turns_->showNotComputable();
            return;
        }
        input.alHenryPerTurnSquared = al * 1e-9;
        const CoreDimensions mm = page->catalogFamily().dimensions(page->sizeIndex());
        input.outerDiameterMm = CatalogDimensionForWinding(static_cast<float>(mm.outerDiameterMm));
        input.innerDiameterMm = CatalogDimensionForWinding(static_cast<float>(mm.innerDiameterMm));
        input.heightMm = CatalogDimensionForWinding(static_cast<float>(mm.heightMm));
    } else {
        const std::array<QLineEdit*, 4> fields = {
            unknownCore_->alField(), unknownCore_->outerDiameterField(),
            unknownCore_->innerDiameterField(), unknownCore_->heightField()};
        std::array<double, 4> values{};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto value = ParseInput(fields[i]->text().toStdString());
            if (!value) {
                showCalculationFault(value.fault());
                return;
            }
            values[i] = value.value();
        }
        const UnknownCoreVerdict verdict =
            CheckUnknownCore(values[0], values[1], values[2], values[3]);
        if (!verdict.valid) {
            turns_->showNotComputable();
            const std::array<bool, 4> empty = {verdict.emptyAl, verdict.emptyOuterDiameter,
                                               verdict.emptyInnerDiameter, verdict.emptyHeight};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (empty[i]) {
                    fields[i]->clear();
                }
            }
            return;
        }
        input.alHenryPerTurnSquared = values[0] * 1e-9;
        input.outerDiameterMm = values[1];
        input.innerDiameterMm = values[2];
        input.heightMm = values[3];
    }

    const auto inductance = turns_->wantedInductanceH();
    if (!inductance) {
        showCalculationFault(inductance.fault());
        return;
    }
    input.inductanceH = inductance.value();
    const auto result = CalculateWinding(input);
    if (!result) {
        showCalculationFault(result.fault());
        return;
    }

    const TurnsTexts texts =
        DescribeWinding(result.value(), state.imperialUnits, state.language(), separator);
    turns_->showResult(texts);
    turns_->setTurnsRangeTip(turnsRangeTip(input.inductanceH));
    if (texts.enablesApplication) {
        application_->enableForWinding(true);
        hint_->setText(QString::fromStdString(texts.reminder.value_or(std::string())));
    }
    // Every result on the page belongs to the same core; the inductance-from-turns run empties
    // the reminder again.
    if (!application_->frequencyField()->text().isEmpty()) {
        checkApplication();
    }
    if (!inductance_->turnsField()->text().isEmpty()) {
        calculateInductance();
    }
}

void WindingCalculations::showCalculationFault(Fault kind) {
    const Language language = session_.state().language();
    ShowMessage(session_, QString::fromStdString(FaultDescription(kind, language)),
                MessageStyle::Exclamation, ErrorTitle(language));
    if (kind == Fault::Overflow) {
        turns_->inductanceField()->clear();
    }
}

} // namespace torvik
