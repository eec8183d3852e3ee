// The impedance window's runs and actions: reading the fields into a study, showing it, the
// cursor readout and the marker, the calibration, the hand-over and the exports. The window's
// construction is in ImpedanceWindow.cpp.
#include "tools/ImpedanceWindow.h"

#include "catalog/CoreCatalog.h"
#include "datafile/Touchstone.h"
#include "dialogs/FileSaving.h"
#include "dialogs/MessageBox.h"
#include "display/ImpedanceTexts.h"
#include "display/MaterialTexts.h"
#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "session/CalibrationStore.h"
#include "session/LoadedMeasurement.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"
#include "tools/BiasPlot.h"
#include "tools/ImpedancePlot.h"
#include "widgets/Warnings.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace torvik {

using namespace impedance;

namespace {

// A number for a data file: a point, full precision, whatever the locale.
QString DataNumber(double value) {
    return QString::number(value, 'g', 10);
}

std::string TableSource(const MaterialChoice& material, const MaterialLibrary& library,
                        Language language) {
    const PermeabilityTable* table = material.table(library);
    return table != nullptr ? MaterialSource(*table, language) : std::string();
}

} // namespace

void ImpedanceWindow::clearResults() {
    for (QLabel* label :
         {catalogAl_, dataAl_, fittedCapacitance_, cursor_, message_, resistance_, reactance_,
          magnitude_, phase_, seriesInductance_, quality_, selfResonance_, inductance_, lowest_,
          highest_, force_, remaining_, biasedInductance_, biasNote_}) {
        label->clear();
    }
    study_ = WindingStudy{};
    plot_->showSweep({}, 0.0, 0.0);
    plot_->showMarker(std::nullopt);
    biasPlot_->showCurve({}, std::nullopt);
    // A loaded measurement stands without a model beside it.
    showMeasurement();
}

void ImpedanceWindow::recalculate() {
    const int choice = material_->currentIndex();
    if (choice < 0 || choice >= static_cast<int>(materials_.size())) {
        clearResults();
        return;
    }
    const MaterialChoice& material = materials_[static_cast<std::size_t>(choice)];
    const MaterialModel model = material.model(library());
    if (!missingMaterial_.isEmpty()) {
        materialNote_->setText(text(Text::ImpedanceNoDataForMaterial).arg(missingMaterial_));
    } else if (material.ironPowder()) {
        materialNote_->setText(text(Text::ImpedancePowderApproximation));
    } else {
        materialNote_->setText(
            text(Text::ImpedanceSource) + QLatin1Char(' ') +
            QString::fromStdString(TableSource(material, library(), session_.state().language())));
    }
    // Where µ′ turns negative belongs to the material, whatever the winding.
    const auto signChange = model.realPartSignChange(model.lowHz(), model.highHz());
    signChangeRow_->setVisible(signChange.has_value());
    if (signChange) {
        signChange_->setText(number(*signChange / 1e6, 4));
    }
    const QString tip = materialDataTip(material);
    materialNote_->setToolTip(tip);
    material_->setToolTip(tip);

    // The tolerance and the calibration stand whether or not the turns are given.
    const auto al = catalogAl();
    const CoreFamily* family = chosenFamily();
    const auto catalogMaterialIndex = catalogMaterial();
    const AlTolerance* tolerancePtr = family == nullptr ? nullptr
                                      : catalogMaterialIndex
                                          ? &MaterialAlTolerance(*family, *catalogMaterialIndex)
                                          : &family->traits().alTolerance;
    if (tolerancePtr != nullptr) {
        const AlTolerance& tolerance = *tolerancePtr;
        tolerance_->setText(
            DisplayText(DescribeTolerance(tolerance.percent, session_.decimalSeparator())));
        tolerance_->setToolTip(
            QString::fromStdString(ToleranceSource(tolerance, session_.state().language())));
    } else {
        tolerance_->clear();
        tolerance_->setToolTip(QString());
    }
    if (calibration_) {
        calibrationState_->setText(
            text(Text::ImpedanceCalibratedOn)
                .arg(QLocale().toString(
                    QDate::fromString(QString::fromStdString(calibration_->date), Qt::ISODate),
                    QLocale::ShortFormat)));
        calibratedAl_->setText(number(calibration_->alNanohenries, 5));
        const auto c1 = CoreConstantPerMetre(dimensions(), 1);
        const auto mu = c1 ? EffectivePermeability(calibration_->alNanohenries, c1.value())
                           : Checked<double>(Fault::InvalidOperation);
        calibratedPermeability_->setText(mu ? number(mu.value(), 4) : QString());
    } else {
        calibrationState_->setText(text(Text::ImpedanceNotCalibrated));
        calibratedAl_->clear();
        calibratedPermeability_->clear();
    }

    const auto turns = FieldNumber(turns_);
    if (!turns) {
        // Nothing to work out yet, an empty field being no mistake; the catalog's AL stands.
        clearResults();
        catalogAl_->setText(al ? number(*al * stack_->value(), 5) : QString());
        return;
    }
    WindingStudyInputs inputs;
    inputs.millimetres = dimensions();
    inputs.stack = stack_->value();
    inputs.turns = *turns;
    inputs.shuntCapacitancePf = FieldNumber(capacitance_);
    inputs.selfResonanceMHz = FieldNumber(resonance_);
    inputs.fromMHz = FieldNumber(fromMHz_).value_or(0.0);
    inputs.toMHz = FieldNumber(toMHz_).value_or(0.0);
    inputs.markerMHz = FieldNumber(markerMHz_);
    inputs.catalogAlNh = al;
    if (calibration_) {
        inputs.calibratedAlNh = calibration_->alNanohenries;
    }
    if (tolerancePtr != nullptr) {
        inputs.tolerancePercent = tolerancePtr->percent;
    }
    inputs.dcCurrentA = FieldNumber(current_);
    inputs.pathLengthCm = pathLengthCm();
    inputs_ = inputs;
    study_ = StudyWinding(model, material.biasFit(library()), inputs);
    showStudy();
}

void ImpedanceWindow::showStudy() {
    const int choice = material_->currentIndex();
    const MaterialModel model = materials_[static_cast<std::size_t>(choice)].model(library());
    const StudyTexts texts =
        DescribeStudy(study_, model, session_.state().language(), session_.decimalSeparator());
    ShowMessageLine(message_, DisplayText(texts.problems), true);

    plot_->showSweep(study_.sweep, study_.sweepFromHz, study_.sweepToHz);
    plot_->showMarker(study_.marker ? std::optional(study_.marker->frequencyHz) : std::nullopt);
    SetTag(seriesCaption_, texts.seriesCaption);
    seriesCaption_->setText(text(texts.seriesCaption));
    seriesUnit_->setText(DisplayText(texts.seriesUnit));
    const std::pair<QLabel*, const std::string*> results[] = {
        {resistance_, &texts.resistance},
        {reactance_, &texts.reactance},
        {magnitude_, &texts.magnitude},
        {phase_, &texts.phase},
        {seriesInductance_, &texts.series},
        {quality_, &texts.quality},
        {selfResonance_, &texts.selfResonance},
        {fittedCapacitance_, &texts.fittedCapacitance},
        {dataAl_, &texts.dataAl},
        {catalogAl_, &texts.catalogAl},
        {inductance_, &texts.inductance},
        {lowest_, &texts.lowest},
        {highest_, &texts.highest},
        {force_, &texts.magnetizingForce},
        {remaining_, &texts.remainingPercent},
        {biasedInductance_, &texts.biasedInductance},
    };
    for (const auto& [label, shown] : results) {
        label->setText(DisplayText(*shown));
    }
    // Said for every material without a fit, not only once a current is typed.
    const bool biasModelled =
        materials_[static_cast<std::size_t>(choice)].biasFit(library()) != nullptr;
    biasNote_->setText(biasModelled ? QString() : text(Text::ImpedanceBiasNotModelled));
    biasPlot_->showCurve(study_.biasCurve, FieldNumber(current_));
    if (study_.sweep.empty()) {
        cursor_->clear();
    } else {
        cursor_->setText(dataRangeText(model));
    }
    showMeasurement();
}

void ImpedanceWindow::showMeasurement() {
    const LoadedMeasurement& measurement = session_.measurement();
    plot_->showMeasured(measurement.impedances());
    measured_->setVisible(!measurement.empty());
    if (measurement.empty()) {
        measured_->clear();
        return;
    }
    // The marker reads the measurement too, between its points in log f.
    const auto marker = FieldNumber(markerMHz_);
    const auto z = marker && std::isfinite(*marker) ? measurement.at(*marker * 1e6) : std::nullopt;
    measured_->setText(z ? text(Text::ImpedanceMeasuredAtMarker)
                               .arg(measurement.fileName(), number(z->real(), 4),
                                    number(z->imag(), 4), number(std::abs(*z), 4))
                         : text(Text::ImpedanceMeasuredOutside).arg(measurement.fileName()));
}

QString ImpedanceWindow::materialDataTip(const MaterialChoice& material) const {
    QStringList lines;
    if (material.ironPowder()) {
        lines << text(Text::ImpedancePowderApproximation);
        lines << DisplayText(DescribePowderRange(material.lowHz, material.highHz,
                                                 session_.state().language(),
                                                 session_.decimalSeparator()));
    } else {
        const PermeabilityTable* table = material.table(library());
        lines << text(Text::ImpedanceSource) + QLatin1Char(' ') +
                     QString::fromStdString(
                         TableSource(material, library(), session_.state().language()));
        lines << (table == nullptr || table->dataDate.empty()
                      ? text(Text::ImpedanceDataDateUnknown)
                      : text(Text::ImpedanceDataDate).arg(QString::fromStdString(table->dataDate)));
    }
    lines << text(Text::ImpedanceDataTrust);
    return lines.join(QLatin1Char('\n'));
}

QString ImpedanceWindow::dataRangeText(const MaterialModel& model) const {
    return DisplayText(
        DescribeDataRange(model, session_.state().language(), session_.decimalSeparator()));
}

void ImpedanceWindow::showCursor(double frequencyHz) {
    const SweepPoint* point = frequencyHz > 0.0 ? plot_->nearest(frequencyHz) : nullptr;
    if (point == nullptr) {
        if (!study_.sweep.empty()) {
            cursor_->setText(dataRangeText(
                materials_[static_cast<std::size_t>(material_->currentIndex())].model(library())));
        }
        return;
    }
    cursor_->setText(DisplayText(DescribeSweepPoint(*point, session_.decimalSeparator())));
}

void ImpedanceWindow::moveMarker(double frequencyHz) {
    markerMHz_->setText(number(frequencyHz / 1e6, 4));
}

void ImpedanceWindow::logMarker() {
    if (!study_.marker) {
        return;
    }
    std::vector<const QWidget*> areas;
    for (const char* name : {"fraZCore", "fraZMaterial", "fraZWinding", "fraZMarker"}) {
        areas.push_back(findChild<QWidget*>(QString::fromUtf8(name)));
    }
    logWhenChanged(areas);
}

void ImpedanceWindow::calibrate() {
    const auto key = calibrationKey();
    const auto turns = FieldNumber(calibrationTurns_);
    const auto measured = FieldNumber(calibrationInductance_);
    const auto c1 = CoreConstantPerMetre(dimensions(), 1);
    if (!key || !c1) {
        ShowMessage(session_, text(Text::ImpedanceCalibrationCore), MessageStyle::Exclamation,
                    text(Text::ImpedanceCalibrationTitle));
        return;
    }
    const auto calibration =
        turns && measured ? CalibrateFromTestWinding(*turns, *measured, c1.value(), stack_->value())
                          : Checked<CoreCalibration>(Fault::InvalidOperation);
    if (!calibration) {
        ShowMessage(session_, text(Text::ImpedanceCalibrationInputs), MessageStyle::Exclamation,
                    text(Text::ImpedanceCalibrationTitle));
        return;
    }
    const StoredCalibration stored{calibration.value().alNanohenries,
                                   QDate::currentDate().toString(Qt::ISODate).toStdString()};
    // Kept for the session whatever the settings say; a calibration that will be gone at the
    // next start is said so now, not found missing then.
    calibration_ = stored;
    recalculate();
    if (!session_.calibrations().store(*key, stored)) {
        ShowMessage(session_,
                    text(Text::CalibrationNotSaved)
                        .arg(QDir::toNativeSeparators(session_.calibrations().settingsFile())),
                    MessageStyle::Exclamation, text(Text::ImpedanceCalibrationTitle));
    }
}

void ImpedanceWindow::resetCalibration() {
    calibration_.reset();
    recalculate();
    if (const auto key = calibrationKey(); key && !session_.calibrations().remove(*key)) {
        ShowMessage(session_,
                    text(Text::CalibrationResetNotSaved)
                        .arg(QDir::toNativeSeparators(session_.calibrations().settingsFile())),
                    MessageStyle::Exclamation, text(Text::ImpedanceCalibrationTitle));
    }
}

void ImpedanceWindow::handOverToUnknownCore() {
    // The calibrated AL where there is one, else the catalog's: what this window works with.
    const double stack = stack_->value();
    std::optional<double> al;
    if (calibration_) {
        al = calibration_->alNanohenries * stack;
    } else if (const auto catalog = catalogAl()) {
        al = *catalog * stack;
    }
    const std::string separator = session_.decimalSeparator();
    const auto field = [&separator](const QLineEdit* edit) {
        const auto value = FieldNumber(edit);
        return value && std::isfinite(*value)
                   ? QString::fromStdString(FormatSignificant(*value, 6, separator))
                   : QString();
    };
    // Stacked cores add their heights: the unknown-core page knows one ring of that height.
    const auto height = FieldNumber(height_);
    const QString heightText =
        height && std::isfinite(*height)
            ? QString::fromStdString(FormatSignificant(*height * stack, 6, separator))
            : QString();
    emit handToUnknownCore(al ? QString::fromStdString(FormatNumber(*al, "0.0", separator))
                              : QString(),
                           field(outer_), field(inner_), heightText);
}

bool ImpedanceWindow::exportCsv(const QString& path) {
    if (study_.sweep.empty()) {
        ShowMessage(session_, text(Text::ImpedanceNothingToExport), MessageStyle::Exclamation,
                    windowTitle());
        return false;
    }
    // What the figures are of, as comment lines before the header; numbers with a point, as
    // in the figures.
    QString csv;
    for (const QString& line : exportLines(".")) {
        csv += QStringLiteral("# ") + line + QLatin1Char('\n');
    }
    csv += QStringLiteral("frequency_MHz,R_ohm,X_ohm,abs_Z_ohm,phase_deg\n");
    for (const SweepPoint& point : study_.sweep) {
        const Impedance z{point.resistanceOhm, point.reactanceOhm};
        csv += DataNumber(point.frequencyHz / 1e6) + QLatin1Char(',') +
               DataNumber(point.resistanceOhm) + QLatin1Char(',') + DataNumber(point.reactanceOhm) +
               QLatin1Char(',') + DataNumber(point.magnitudeOhm) + QLatin1Char(',') +
               DataNumber(z.phaseDegrees()) + QLatin1Char('\n');
    }
    const WriteOutcome written = WriteTextFile(path, csv);
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

bool ImpedanceWindow::exportPdf(const QString& path) {
    if (study_.sweep.empty()) {
        ShowMessage(session_, text(Text::ImpedanceNothingToExport), MessageStyle::Exclamation,
                    windowTitle());
        return false;
    }
    const WriteOutcome written =
        plot_->writePdf(path, QStringLiteral("Torvik"), windowTitle().trimmed(),
                        exportLines(session_.decimalSeparator()));
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

bool ImpedanceWindow::exportTouchstone(const QString& path) {
    if (study_.sweep.empty()) {
        ShowMessage(session_, text(Text::ImpedanceNothingToExport), MessageStyle::Exclamation,
                    windowTitle());
        return false;
    }
    constexpr double kReference = 50.0;
    std::vector<OnePortPoint> points;
    points.reserve(study_.sweep.size());
    for (const SweepPoint& point : study_.sweep) {
        const std::complex<double> z(point.resistanceOhm, point.reactanceOhm);
        points.push_back({point.frequencyHz, SFromImpedance(z, Jig::Reflection, kReference)});
    }
    // What the model is, for whoever opens the file in a simulator.
    const int choice = material_->currentIndex();
    std::vector<std::string> comments{
        "Torvik: modelled impedance of a winding on a ring core, as a one-port (S11)",
        "core: " +
            (chosenFamily() != nullptr
                 ? size_->currentText().toStdString() + " (" + chosenFamily()->key() + ")"
                 : std::string("own core")) +
            ", Da " + DataNumber(dimensions().outerDiameterMm).toStdString() + " mm, Di " +
            DataNumber(dimensions().innerDiameterMm).toStdString() + " mm, h " +
            DataNumber(dimensions().heightMm).toStdString() + " mm, " +
            std::to_string(stack_->value()) + " stacked",
        "material: " + (choice >= 0 ? material_->currentText().toStdString() : std::string()),
        "turns: " + turns_->text().toStdString(),
        "shunt capacitance: " +
            (study_.fittedCapacitancePf
                 ? DataNumber(*study_.fittedCapacitancePf).toStdString() + " pF (fitted)"
                 : capacitance_->text().toStdString() + " pF"),
        "written " + QDate::currentDate().toString(Qt::ISODate).toStdString()};
    const WriteOutcome written = WriteTextFile(
        path, QString::fromStdString(WriteTouchstoneOnePort(points, kReference, comments)));
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

QStringList ImpedanceWindow::exportLines(const std::string& decimalSeparator) const {
    const int choice = material_->currentIndex();
    if (study_.sweep.empty() || choice < 0 || choice >= static_cast<int>(materials_.size())) {
        return {};
    }
    const Language language = session_.state().language();
    const MaterialChoice& material = materials_[static_cast<std::size_t>(choice)];
    ExportFacts facts;
    facts.family = chosenFamily();
    facts.size = facts.family != nullptr ? size_->currentText().toStdString() : std::string();
    facts.material = MaterialName(material.key, language);
    if (material.ironPowder()) {
        facts.note = RowCaption(Text::ImpedancePowderApproximation, language);
    } else {
        facts.source = TableSource(material, library(), language);
    }
    if (calibration_) {
        facts.calibratedAlNh = calibration_->alNanohenries;
        facts.calibrationDate = calibration_->date;
    }
    facts.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    QStringList lines;
    for (const std::string& line :
         DescribeExport(facts, inputs_, study_, language, decimalSeparator)) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

CoreHandOver ImpedanceWindow::currentCore() const {
    CoreHandOver core;
    core.family = chosenFamily();
    core.size = core.family != nullptr ? size_->currentIndex() : -1;
    core.millimetres = dimensions();
    if (const auto material = catalogMaterial(); material && core.family != nullptr) {
        core.material = core.family->material(*material).name;
    }
    if (const auto turns = FieldNumber(turns_); turns && *turns >= 1.0 && *turns <= 100000.0) {
        core.turns = static_cast<int>(std::lround(*turns));
    }
    return core;
}

int ImpedanceWindow::stackCount() const {
    return stack_->value();
}

void ImpedanceWindow::chooseTouchstoneFile() {
    const QString path = AskFileToSave(this, text(Text::ImpedanceS1pTitle),
                                       QStringLiteral("Touchstone (*.s1p)"), QStringLiteral("s1p"));
    if (!path.isEmpty()) {
        exportTouchstone(path);
    }
}

void ImpedanceWindow::chooseCsvFile() {
    const QString path = AskFileToSave(this, text(Text::ImpedanceCsvTitle),
                                       QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty()) {
        exportCsv(path);
    }
}

void ImpedanceWindow::choosePdfFile() {
    const QString path = AskFileToSave(this, text(Text::ImpedancePdfTitle),
                                       QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty()) {
        exportPdf(path);
    }
}

} // namespace torvik
