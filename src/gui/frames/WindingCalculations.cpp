#include "frames/WindingCalculations.h"

#include "dialogs/MessageBox.h"
#include "display/ApplicationTexts.h"
#include "display/InductanceTexts.h"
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
#include "session/CurrentWinding.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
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
    connect(turns_, &TurnsFrame::calculateRequested, this,
            [this] { runLogged([this] { calculateTurns(); }); });
    connect(inductance_, &InductanceFrame::calculateRequested, this,
            [this] { runLogged([this] { calculateInductance(); }); });
    connect(application_, &ApplicationFrame::calculateRequested, this,
            [this] { runLogged([this] { checkApplication(); }); });
    connect(turns_, &TurnsFrame::inputEdited, this, [this] {
        figures_.winding.reset();
        publish();
    });
    connect(inductance_, &InductanceFrame::inputEdited, this, [this] {
        figures_.inductanceOfTurnsH.reset();
        figures_.reactanceOfTurnsOhm.reset();
        publish();
    });
    connect(unknownCore_, &UnknownCorePage::coreEdited, this, &WindingCalculations::publish);
    connect(application_, &ApplicationFrame::maxFluxUnitChanged, this, [this] {
        application_->showMaxFlux(QString::fromStdString(
            DescribeFlux(session_.state().storedMaxFluxGauss, application_->maxFluxInMilliTesla(),
                         session_.decimalSeparator())));
    });
    connect(application_, &ApplicationFrame::fluxUnitChanged, this, [this] {
        application_->showFlux(QString::fromStdString(DescribeFlux(session_.state().storedFluxGauss,
                                                                   application_->fluxInMilliTesla(),
                                                                   session_.decimalSeparator())));
    });
}

CoreInUse WindingCalculations::coreInUse() const {
    CoreInUse core;
    if (const CatalogPage* page = activePage()) {
        core.source = CoreInUse::Source::Catalog;
        core.family = &page->catalogFamily();
        core.size = page->sizeIndex();
        core.material = page->materialIndex();
        if (core.size >= 0) {
            core.millimetres = core.family->dimensions(core.size);
        }
        core.shownAlNanohenries = page->shownAl();
    } else if (!airCoilsActive()) {
        core.source = CoreInUse::Source::Unknown;
        core.millimetres = unknownCore_->typedMillimetres();
        core.shownAlNanohenries = unknownCore_->typedAl();
    }
    return core;
}

void WindingCalculations::publish() {
    WindingState state;
    state.core = coreInUse();
    const auto number = [](const QString& text) -> std::optional<double> {
        const auto value = ParseInput(text.toStdString());
        return !text.trimmed().isEmpty() && value && std::isfinite(value.value())
                   ? std::optional(value.value())
                   : std::nullopt;
    };
    if (turns_->hasInput()) {
        if (const auto wanted = turns_->wantedInductanceH()) {
            state.inputs.wantedInductanceH = wanted.value();
        }
    }
    state.inputs.turns = number(inductance_->turnsText());
    if (const auto frequency = number(application_->frequencyText())) {
        state.inputs.frequencyHz =
            *frequency * FrequencyListFactorHz(application_->frequencyUnit());
    }
    state.inputs.voltage = number(application_->voltageText());
    state.figures = figures_;
    state.figures.solenoid = solenoid_;
    state.imperialUnits = session_.state().imperialUnits;
    session_.currentWinding().set(state);
}

void WindingCalculations::unitsChanged() {
    publish();
}

void WindingCalculations::setSolenoid(const std::optional<SolenoidFigures>& solenoid) {
    solenoid_ = solenoid;
    publish();
}

void WindingCalculations::tabSelected() {
    if (KindOfTab(session_.state().activeTab, static_cast<int>(pages_.size())) ==
            TabKind::UnknownCore &&
        unknownCore_->alField()->text().isEmpty() && !session_.state().printing) {
        inductance_->clearResults();
        application_->clearReactance();
        turns_->clearResults();
        figures_ = {};
    }
    publish();
}

void WindingCalculations::openInductor(const QString& inductance, int unitIndex,
                                       const QString& frequencyMHz, const QString& voltage) {
    runLogged(
        [&] {
            turns_->setInput(inductance, unitIndex);
            calculateTurns();
            application_->setInputs(frequencyMHz, voltage);
            if (application_->canCheck()) {
                checkApplication();
            }
        },
        CaptionText(Text::LogFromFinder, session_.state().language()));
}

void WindingCalculations::openChoke(int turns) {
    runLogged(
        [&] {
            inductance_->setTurns(turns);
            calculateInductance();
        },
        CaptionText(Text::LogFromFinder, session_.state().language()));
}

void WindingCalculations::ran(QGroupBox* frame) {
    if (logging_ && std::find(ran_.begin(), ran_.end(), frame) == ran_.end()) {
        ran_.push_back(frame);
    }
}

void WindingCalculations::runLogged(const std::function<void()>& calculation,
                                    const QString& origin) {
    if (logging_) {
        calculation();
        return;
    }
    logging_ = true;
    ran_.clear();
    calculation();
    logging_ = false;
    if (ran_.empty()) {
        return; // refused with a message: nothing was worked out
    }
    // The frame asked first names the entry; the frames follow in the order they stand.
    const QString asked = ran_.front()->title();
    std::vector<const QWidget*> areas;
    if (const CatalogPage* page = activePage()) {
        areas.push_back(page);
    } else {
        areas.push_back(unknownCore_);
    }
    for (QGroupBox* frame : std::initializer_list<QGroupBox*>{turns_, inductance_, application_}) {
        if (std::find(ran_.begin(), ran_.end(), frame) != ran_.end()) {
            areas.push_back(frame);
        }
    }
    ran_.clear();
    session_.log().appendAreas(asked, areas, origin);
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
        figures_.inductanceOfTurnsH.reset();
        figures_.reactanceOfTurnsOhm.reset();
    }
    if (turns_->hasInput()) {
        calculateTurns();
    }
    if (application_->hasInput()) {
        checkApplication();
    }
    if (inductance_->hasInput()) {
        calculateInductance();
    }
    publish();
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
    const double factor = FrequencyListFactorHz(application_->frequencyUnit());
    const auto value = ParseInput(application_->frequencyText().toStdString());
    // An unreadable frequency leaves the reactance uncomputed rather than showing a wrong one.
    return value ? value.value() * factor : std::numeric_limits<double>::quiet_NaN();
}

void WindingCalculations::calculateInductance() {
    ClearText(hint_);
    if (airCoilsActive()) {
        return;
    }
    const auto texts =
        DescribeInductanceFromTurns(inductance_->turnsText().toStdString(), activeShownAl(),
                                    frequencyHz(), session_.decimalSeparator());
    if (texts) {
        inductance_->showResult(texts.value());
        ran(inductance_);
        figures_.inductanceOfTurnsH = texts.value().inductanceH;
        // A reactance the run could not work out leaves the one shown.
        if (texts.value().reactance) {
            figures_.reactanceOfTurnsOhm = texts.value().reactanceOhm;
        }
    }
    publish();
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
    input.frequency = ParseInput(application_->frequencyText().toStdString())
                          .valueOr(std::numeric_limits<double>::quiet_NaN());
    input.frequencyUnit = application_->frequencyUnit();
    const QString voltage = application_->voltageText();
    input.voltage = ParseInput(voltage.isEmpty() ? "0" : voltage.toStdString()).valueOr(0.0);
    input.turns = turns_->shownTurns();
    input.wantedInductanceH = turns_->wantedInductanceH().valueOr(0.0);
    input.maxFluxShownNotComputable = application_->maxFluxNotComputable();

    StoredFlux stored{state.storedMaxFluxGauss, state.storedFluxGauss};
    const ApplicationCheckTexts texts = DescribeApplicationCheck(
        CheckApplication(input, stored),
        {application_->maxFluxInMilliTesla(), application_->fluxInMilliTesla()},
        session_.decimalSeparator());
    state.storedMaxFluxGauss = stored.maxFluxGauss;
    state.storedFluxGauss = stored.fluxGauss;
    application_->showResult(texts);
    ran(application_);
    figures_.application = texts.figures;
    publish();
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
            figures_.winding.reset();
            publish();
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
            figures_.winding.reset();
            const std::array<bool, 4> empty = {verdict.emptyAl, verdict.emptyOuterDiameter,
                                               verdict.emptyInnerDiameter, verdict.emptyHeight};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (empty[i]) {
                    fields[i]->clear();
                }
            }
            publish();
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
    ran(turns_);
    figures_.winding = result.value();
    turns_->setTurnsRangeTip(turnsRangeTip(input.inductanceH));
    if (texts.enablesApplication) {
        application_->enableForWinding(true);
        hint_->setText(QString::fromStdString(texts.reminder.value_or(std::string())));
    }
    // Every result on the page belongs to the same core; the inductance-from-turns run empties
    // the reminder again.
    if (application_->hasInput()) {
        checkApplication();
    }
    if (inductance_->hasInput()) {
        calculateInductance();
    }
    publish();
}

void WindingCalculations::showCalculationFault(Fault kind) {
    const Language language = session_.state().language();
    ShowMessage(session_, QString::fromStdString(FaultDescription(kind, language)),
                MessageStyle::Exclamation, ErrorTitle(language));
    if (kind == Fault::Overflow) {
        turns_->clearInput();
    }
}

} // namespace torvik
