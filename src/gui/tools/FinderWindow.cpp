#include "tools/FinderWindow.h"

#include "catalog/MaterialData.h"
#include "dialogs/FileSaving.h"
#include "dialogs/MaterialMessages.h"
#include "dialogs/MessageBox.h"
#include "display/FamilyTexts.h"
#include "display/FinderTexts.h"
#include "i18n/LanguagePass.h"
#include "numbers/UnitLists.h"
#include "numbers/WireGauge.h"
#include "session/CalibrationStore.h"
#include "session/MaterialStore.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"
#include "tools/FinderModel.h"
#include "widgets/FrameBox.h"
#include "widgets/ListKeyFilter.h"
#include "widgets/Warnings.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace torvik {

namespace {

using namespace finder;

// A pause after the last keystroke before the search runs.
constexpr int kPauseMs = 150;

QLabel* Caption(QWidget* parent, const char* name, Text caption, QWidget* buddy) {
    QLabel* label = NamedLabel(parent, name, caption);
    label->setBuddy(buddy);
    return label;
}

// The table's headings as wide as their words, and the sort arrow's room only on the column it
// stands on: QHeaderView keeps that room on every column in case it is sorted by (the height of
// the heading and a margin, some 30 pixels each), which on fifteen columns would be a screen's
// width of nothing.
class FinderHeader : public QHeaderView {
public:
    explicit FinderHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (isSortIndicatorShown() && logicalIndex != sortIndicatorSection()) {
            size.rwidth() -=
                size.height() + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        }
        return size;
    }
};

// A CSV cell: quoted when it holds a separator, a quote or a line break.
QString CsvCell(QString text) {
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n'))) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

FinderWindow::FinderWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmFinder", Text::FinderTitle, parent)
    , model_(new FinderModel(session.catalog(), this))
    , pause_(new QTimer(this)) {
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblFinder"));
    table_->setHorizontalHeader(new FinderHeader(table_));
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the ranking's own order until a click
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    // Each row is one line high: a cell laid out for wrapping cost several times one that is not.
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // The widths are measured when what the columns show changes (fitColumns), from the headings
    // and the rows in view; the user may change them.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setResizeContentsPrecision(0);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->setMinimumSize(640, 320);
    // Rows as high as their text needs: more cores in view.
    table_->verticalHeader()->setMinimumSectionSize(table_->fontMetrics().height() + 4);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);

    message_ = NamedLabel(this, "lblFMessage");
    message_->setWordWrap(true);
    count_ = NamedLabel(this, "lblFCount");
    ranking_ = NamedLabel(this, "lblFRanking");
    ranking_->setWordWrap(true);
    copy_ = NamedButton(this, "cmdFCopy", Text::FinderCopy);
    exportCsv_ = NamedButton(this, "cmdFExportCsv", Text::ImpedanceExportCsv);
    close_ = NamedButton(this, "cmdFClose", Text::ExitButton);

    auto* left = new QVBoxLayout;
    left->addWidget(buildRequirement());
    left->addWidget(buildSearch());
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(exportCsv_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* right = new QVBoxLayout;
    right->addWidget(message_);
    right->addWidget(table_, 1);
    right->addWidget(count_);
    right->addWidget(ranking_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    connectSignals();
    refreshTexts();
    kindChosen();
    // Wide enough for every column of the widest search in every language (an inductor under
    // DC with the rejected cores and their reasons, French); a smaller screen takes what it has.
    resize(sizeHint().expandedTo(QSize(1600, 680)));
    finishLoading();
    SayMaterialProblems(session_, this);
}

FinderWindow::~FinderWindow() = default;

QGroupBox* FinderWindow::buildRequirement() {
    auto* box = new FrameBox(this);
    box->setObjectName(QStringLiteral("fraFRequirement"));
    SetTag(box, Text::FinderRequirement);
    inductor_ = new QRadioButton(box);
    inductor_->setObjectName(QStringLiteral("optFInductor"));
    SetTag(inductor_, Text::FinderInductor);
    inductor_->setChecked(true);
    choke_ = new QRadioButton(box);
    choke_->setObjectName(QStringLiteral("optFChoke"));
    SetTag(choke_, Text::FinderChoke);

    inductorFields_ = new QWidget(box);
    inductance_ = NumericField(inductorFields_, "txtFL");
    inductanceUnit_ =
        ChoiceList(inductorFields_, "cboFLUnit",
                   {QStringLiteral("nH"), QStringLiteral("µH"), QStringLiteral("mH")}, 1);
    frequency_ = NumericField(inductorFields_, "txtFFreq");
    voltage_ = NumericField(inductorFields_, "txtFVolt");
    rise_ = NumericField(inductorFields_, "txtFRise");
    rise_->setText(QStringLiteral("40"));
    current_ = NumericField(inductorFields_, "txtFDc");
    // As wide as some twenty characters, not as its longest entry ("Bobina di accumulo con
    // corrente continua"): the requirement's column leaves the table its room, and the list
    // still grows with the column.
    purpose_ = new QComboBox(inductorFields_);
    purpose_->setObjectName(QStringLiteral("cboFPurpose"));
    purpose_->addItems({BuildCaption(Text::FinderTunedCircuit), BuildCaption(Text::FinderPower),
                        BuildCaption(Text::FinderStorageChoke)});
    purpose_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    purpose_->setMinimumContentsLength(20);
    ListKeyFilter::Install(purpose_);
    auto* inductor = new QGridLayout(inductorFields_);
    inductor->setContentsMargins(0, 0, 0, 0);
    const auto unit = [this](const char* text) {
        return new QLabel(QString::fromUtf8(text), inductorFields_);
    };
    inductor->addWidget(Caption(inductorFields_, "lblFL", Text::FinderInductance, inductance_), 0,
                        0);
    inductor->addWidget(inductance_, 0, 1);
    inductor->addWidget(inductanceUnit_, 0, 2);
    inductor->addWidget(Caption(inductorFields_, "lblFFreq", Text::FinderFrequency, frequency_), 1,
                        0);
    inductor->addWidget(frequency_, 1, 1);
    inductor->addWidget(unit("MHz"), 1, 2);
    inductor->addWidget(Caption(inductorFields_, "lblFVolt", Text::FinderVoltage, voltage_), 2, 0);
    inductor->addWidget(voltage_, 2, 1);
    inductor->addWidget(unit("V"), 2, 2);
    inductor->addWidget(Caption(inductorFields_, "lblFRise", Text::FinderRise, rise_), 3, 0);
    inductor->addWidget(rise_, 3, 1);
    inductor->addWidget(unit("°C"), 3, 2);
    inductor->addWidget(Caption(inductorFields_, "lblFDc", Text::FinderDcCurrent, current_), 4, 0);
    inductor->addWidget(current_, 4, 1);
    inductor->addWidget(unit("A"), 4, 2);
    inductor->addWidget(Caption(inductorFields_, "lblFPurpose", Text::FinderPurpose, purpose_), 5,
                        0);
    inductor->addWidget(purpose_, 5, 1, 1, 2);

    chokeFields_ = new QWidget(box);
    minImpedance_ = NumericField(chokeFields_, "txtFZmin");
    bandLow_ = NumericField(chokeFields_, "txtFBandLow");
    bandHigh_ = NumericField(chokeFields_, "txtFBandHigh");
    maxTurns_ = NumericField(chokeFields_, "txtFMaxTurns");
    maxTurns_->setText(QStringLiteral("20"));
    // Measured HF chokes show a few picofarads across their winding.
    capacitance_ = NumericField(chokeFields_, "txtFCs");
    capacitance_->setText(QStringLiteral("2"));
    auto* choke = new QGridLayout(chokeFields_);
    choke->setContentsMargins(0, 0, 0, 0);
    const auto chokeUnit = [this](const char* text) {
        return new QLabel(QString::fromUtf8(text), chokeFields_);
    };
    choke->addWidget(Caption(chokeFields_, "lblFZmin", Text::FinderMinImpedance, minImpedance_), 0,
                     0);
    choke->addWidget(minImpedance_, 0, 1);
    choke->addWidget(chokeUnit("Ω"), 0, 2);
    choke->addWidget(Caption(chokeFields_, "lblFBandLow", Text::FinderBandFrom, bandLow_), 1, 0);
    choke->addWidget(bandLow_, 1, 1);
    choke->addWidget(chokeUnit("MHz"), 1, 2);
    choke->addWidget(Caption(chokeFields_, "lblFBandHigh", Text::FinderBandTo, bandHigh_), 2, 0);
    choke->addWidget(bandHigh_, 2, 1);
    choke->addWidget(chokeUnit("MHz"), 2, 2);
    choke->addWidget(Caption(chokeFields_, "lblFMaxTurns", Text::FinderMaxTurns, maxTurns_), 3, 0);
    choke->addWidget(maxTurns_, 3, 1);
    choke->addWidget(Caption(chokeFields_, "lblFCs", Text::FinderCapacitance, capacitance_), 4, 0);
    choke->addWidget(capacitance_, 4, 1);
    choke->addWidget(chokeUnit("pF"), 4, 2);

    wire_ = NumericField(box, "txtFWire");
    wireUnit_ = NamedLabel(box, "lblFWireUnit", QStringLiteral("mm"));
    singleLayer_ = new QCheckBox(box);
    singleLayer_->setObjectName(QStringLiteral("chkFSingleLayer"));
    SetTag(singleLayer_, Text::FinderSingleLayer);
    singleLayer_->setChecked(true);

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(inductor_);
    kinds->addWidget(choke_);
    kinds->addStretch();
    auto* wireNote = NamedLabel(box, "lblFWireNote", Text::FinderWireNote);
    wireNote->setWordWrap(true);
    // Wrapped to the width the fields give the column: a wrapped label of its own asks for some
    // eighty characters a line.
    wireNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* wire = new QGridLayout;
    wire->addWidget(Caption(box, "lblFWire", Text::FinderWire, wire_), 0, 0);
    wire->addWidget(wire_, 0, 1);
    wire->addWidget(wireUnit_, 0, 2);
    wire->addWidget(singleLayer_, 1, 0, 1, 3);
    wire->addWidget(wireNote, 2, 0, 1, 3);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(kinds);
    layout->addWidget(inductorFields_);
    layout->addWidget(chokeFields_);
    layout->addLayout(wire);
    return box;
}

QGroupBox* FinderWindow::buildSearch() {
    auto* box = new FrameBox(this);
    box->setObjectName(QStringLiteral("fraFSearch"));
    SetTag(box, Text::FinderSearch);
    auto* layout = new QGridLayout(box);
    int row = 0;
    layout->addWidget(NamedLabel(box, "lblFFamilies", Text::FinderFamilies), row++, 0, 1, 2);
    const auto& families = session_.catalog().families();
    for (std::size_t i = 0; i < families.size(); ++i) {
        auto* check = new QCheckBox(box);
        check->setObjectName(QStringLiteral("chkFFamily%1").arg(i));
        check->setChecked(true);
        families_.push_back(check);
        layout->addWidget(check, row++, 0, 1, 2);
    }
    // The user's measured materials, each on the core its file names, as a family of their own.
    userMaterials_ = new QCheckBox(box);
    userMaterials_->setObjectName(QStringLiteral("chkFMeasured"));
    SetTag(userMaterials_, Text::FinderUserMaterials);
    userMaterials_->setChecked(true);
    layout->addWidget(userMaterials_, row++, 0, 1, 2);
    calibrated_ = new QCheckBox(box);
    calibrated_->setObjectName(QStringLiteral("chkFCalibrated"));
    SetTag(calibrated_, Text::FinderCalibratedCores);
    calibrated_->setChecked(true);
    layout->addWidget(calibrated_, row++, 0, 1, 2);
    stack_ = new QSpinBox(box);
    stack_->setObjectName(QStringLiteral("spnFStack"));
    stack_->setRange(1, kMaxFinderStack);
    layout->addWidget(Caption(box, "lblFStack", Text::FinderMaxStack, stack_), row, 0);
    layout->addWidget(stack_, row++, 1);
    showRejected_ = new QCheckBox(box);
    showRejected_->setObjectName(QStringLiteral("chkFShowRejected"));
    SetTag(showRejected_, Text::FinderShowRejected);
    layout->addWidget(showRejected_, row++, 0, 1, 2);
    return box;
}

void FinderWindow::connectSignals() {
    const auto later = [this] { pause_->start(); };
    for (QLineEdit* field : {inductance_, frequency_, voltage_, rise_, current_, minImpedance_,
                             bandLow_, bandHigh_, maxTurns_, capacitance_, wire_}) {
        connect(field, &QLineEdit::textChanged, this, later);
    }
    for (QCheckBox* check : families_) {
        connect(check, &QCheckBox::toggled, this, later);
    }
    for (QCheckBox* check : {singleLayer_, userMaterials_, calibrated_, showRejected_}) {
        connect(check, &QCheckBox::toggled, this, later);
    }
    connect(inductanceUnit_, &QComboBox::currentIndexChanged, this, later);
    connect(purpose_, &QComboBox::currentIndexChanged, this, later);
    connect(stack_, &QSpinBox::valueChanged, this, later);
    connect(inductor_, &QRadioButton::toggled, this, &FinderWindow::kindChosen);
    connect(pause_, &QTimer::timeout, this, &FinderWindow::search);
    // A calibration made or reset in the impedance window is searched at once.
    connect(&session_.calibrations(), &CalibrationStore::changed, this, later);
    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(tableText()); });
    connect(exportCsv_, &QPushButton::clicked, this, [this] {
        const QString path = AskFileToSave(this, text(Text::FinderCsvTitle),
                                           QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
        if (!path.isEmpty()) {
            exportCsv(path);
        }
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // The session has built its index anew by the time this runs.
    connect(&session_.materials(), &MaterialStore::changed, this, [this] {
        search();
        SayMaterialProblems(session_, this);
    });
}

void FinderWindow::customEvent(QEvent* event) {
    ToolWindow::customEvent(event);
    if (event->type() == Session::LanguagePassEvent()) {
        refreshTexts();
        search();
    }
}

QString FinderWindow::text(Text key) const {
    return CaptionText(key, session_.state().language());
}

void FinderWindow::refreshTexts() {
    {
        const QSignalBlocker blockPurpose(purpose_);
        const int chosen = purpose_->currentIndex();
        purpose_->clear();
        purpose_->addItems({text(Text::FinderTunedCircuit), text(Text::FinderPower),
                            text(Text::FinderStorageChoke)});
        purpose_->setCurrentIndex(chosen >= 0 ? chosen : 0);
    }
    const Language language = session_.state().language();
    const auto& families = session_.catalog().families();
    for (std::size_t i = 0; i < families.size(); ++i) {
        families_[i]->setText(DisplayText(FamilyName(families[i].view(), language)));
    }
    model_->setLanguage(language);
    ranking_->setText(text(Text::FinderRanking));
    fitColumns();
}

void FinderWindow::fitColumns() {
    // Measured when what the columns show changes (another kind of search, language or unit
    // system, the rejected cores or stacks shown or not), not at every search: measuring the
    // headings and the rows in view at every keystroke was most of a search's time with a large
    // catalog, and the widths did not change. A later search keeps them, and the user's own,
    // unless its rows in view have a longer text in a column than any measured for it: then
    // that column is measured again and widened, so that no figure is ever cut short.
    const std::string_view language = LanguageKey(session_.state().language());
    QString shows =
        QStringLiteral("%1 %2 %3 ")
            .arg(static_cast<int>(model_->kind()))
            .arg(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())))
            .arg(session_.state().imperialUnits ? 1 : 0);
    for (int column = 0; column < FinderModel::ColumnCount; ++column) {
        shows += table_->isColumnHidden(column) ? QLatin1Char('-') : QLatin1Char('+');
    }
    if (model_->rowCount() == 0) {
        return;
    }
    const bool fresh = shows != columnsFittedFor_;
    columnsFittedFor_ = shows;
    // The rows in view (all of them before the table has its size).
    const int first = std::max(0, table_->rowAt(0));
    const int below = table_->rowAt(table_->viewport()->height() - 1);
    const int last = below < 0 ? model_->rowCount() - 1 : below;
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < FinderModel::ColumnCount; ++column) {
        if (table_->isColumnHidden(column)) {
            continue;
        }
        qsizetype longest = 0;
        for (int row = first; row <= last; ++row) {
            longest = std::max(longest, model_->index(row, column).data().toString().size());
        }
        auto& measured = fittedLength_[static_cast<std::size_t>(column)];
        if (!fresh && longest <= measured) {
            continue;
        }
        const int needed =
            std::max(header->sectionSizeHint(column),
                     static_cast<const QAbstractItemView*>(table_)->sizeHintForColumn(column));
        table_->setColumnWidth(column,
                               fresh ? needed : std::max(needed, table_->columnWidth(column)));
        measured = fresh ? longest : std::max(measured, longest);
    }
}

void FinderWindow::focusFirstInput() {
    QLineEdit* first = inductor_->isChecked() ? inductance_ : minImpedance_;
    first->setFocus(Qt::ShortcutFocusReason);
    first->selectAll();
}

void FinderWindow::kindChosen() {
    const bool inductor = inductor_->isChecked();
    inductorFields_->setVisible(inductor);
    chokeFields_->setVisible(!inductor);
    search();
}

FinderRequirement FinderWindow::requirement() const {
    FinderRequirement r;
    r.kind = inductor_->isChecked() ? FinderKind::Inductor : FinderKind::Choke;
    const auto value = [](const QLineEdit* field) { return FieldNumber(field); };
    r.inductanceH =
        value(inductance_).value_or(0.0) * InductanceListFactor(inductanceUnit_->currentIndex());
    r.frequencyMHz = value(frequency_).value_or(0.0);
    r.voltage = value(voltage_);
    r.maxRiseC = value(rise_).value_or(40.0);
    r.dcCurrentA = value(current_);
    r.purpose = static_cast<FinderPurpose>(std::clamp(purpose_->currentIndex(), 0, 2));
    r.minImpedanceOhm = value(minImpedance_).value_or(0.0);
    r.bandLowMHz = value(bandLow_).value_or(0.0);
    r.bandHighMHz = value(bandHigh_).value_or(0.0);
    const double turns = value(maxTurns_).value_or(0.0);
    r.maxTurns = std::isfinite(turns) && turns >= 1.0 ? static_cast<int>(std::min(turns, 1e6)) : 0;
    // A blank field means a winding without capacitance of its own.
    r.chokeCapacitancePf = value(capacitance_).value_or(0.0);
    const QString wire = wire_->text().trimmed();
    if (!wire.isEmpty()) {
        if (session_.state().imperialUnits) {
            // In imperial mode the wire is a gauge: "22" is AWG 22, whose diameter comes in
            // centimetres.
            const auto diameter = DiameterFromAwg(wire.toStdString());
            r.wireMm = diameter ? diameter.value() * 10.0 : 0.0;
        } else {
            r.wireMm = value(wire_);
        }
    }
    r.singleLayer = singleLayer_->isChecked();
    for (const QCheckBox* check : families_) {
        r.families.push_back(check->isChecked());
    }
    r.userMaterials = userMaterials_->isChecked();
    r.maxStack = stack_->value();
    r.showRejected = showRejected_->isChecked();
    return r;
}

std::vector<CalibratedCore> FinderWindow::calibratedCores() {
    std::vector<CalibratedCore> cores;
    if (!calibrated_->isChecked()) {
        return cores;
    }
    const auto& families = session_.catalog().families();
    const auto& choices = session_.finderIndex().choices();
    const auto all = session_.calibrations().all();
    if (const QString ignored = CalibrationStore::takeIgnoredNotice(); !ignored.isEmpty()) {
        // Said once the search has been shown, not in the middle of it.
        QTimer::singleShot(0, this, [this, ignored] {
            ShowMessage(session_, text(Text::CalibrationIgnored).arg(ignored),
                        MessageStyle::Exclamation, windowTitle());
        });
    }
    for (const auto& [key, stored] : all) {
        for (std::size_t f = 0; f < families.size(); ++f) {
            const CoreFamily& family = families[f];
            if (family.key() != key.family) {
                continue;
            }
            for (int s = 0; s < family.sizeCount(); ++s) {
                if (family.size(s).name != key.size) {
                    continue;
                }
                for (int m = 0; m < family.materialCount(); ++m) {
                    const int choice =
                        ChoiceForCatalogMaterial(choices, family, family.material(m).name);
                    if (choice >= 0 &&
                        CalibrationMaterialName(choices[std::size_t(choice)]) == key.material) {
                        cores.push_back({static_cast<int>(f), s, m, stored.alNanohenries});
                    }
                }
            }
        }
    }
    return cores;
}

void FinderWindow::search() {
    pause_->stop();
    FinderRequirement r = requirement();
    // The rejected cores' figures as the table shows them (at ten times today's catalog, tens
    // of thousands of rows): the model works each out when it is first shown or asked for,
    // with the index and requirement of this search.
    r.rejectedFiguresOnDemand = true;
    const std::shared_ptr<const CoreFinderIndex> index = session_.sharedFinderIndex();
    result_ = FindCores(*index, r, calibratedCores(), std::move(spareRows_));
    // The rows move to the table's model, which keeps them; the rows it held before are dropped
    // and their memory kept for the next search.
    spareRows_ = model_->setRows(std::move(result_.rows), r.kind, session_.state().imperialUnits,
                                 session_.state().language(), session_.decimalSeparator(),
                                 [index, r](FinderRow& row) { CompleteFinderRow(*index, r, row); });
    spareRows_.clear();
    wireUnit_->setText(session_.state().imperialUnits ? QStringLiteral("AWG")
                                                      : QStringLiteral("mm"));

    const bool inductor = r.kind == FinderKind::Inductor;
    for (const int column : {FinderModel::FluxRatio, FinderModel::Loss,
                             FinderModel::TemperatureRise, FinderModel::Quality}) {
        table_->setColumnHidden(column, !inductor);
    }
    table_->setColumnHidden(FinderModel::InductanceAtDc, !inductor || !r.dcCurrentA);
    for (const int column : {FinderModel::ImpedanceWorst, FinderModel::ImpedanceLow,
                             FinderModel::ImpedanceHigh, FinderModel::ResistiveShare}) {
        table_->setColumnHidden(column, inductor);
    }
    table_->setColumnHidden(FinderModel::Reason, !r.showRejected);
    // Every row a single core when none may be stacked: no column of ones.
    table_->setColumnHidden(FinderModel::Stack, r.maxStack <= 1);
    fitColumns();

    if (result_.problem != FinderProblem::None) {
        // A field not yet filled in is a prompt, not a mistake.
        const bool prompt = (result_.problem == FinderProblem::NoInductance &&
                             inductance_->text().trimmed().isEmpty()) ||
                            (result_.problem == FinderProblem::NoImpedance &&
                             minImpedance_->text().trimmed().isEmpty());
        ShowMessageLine(message_,
                        text(ProblemRow(result_.problem).value_or(Text::FinderNoInductance)),
                        !prompt);
        count_->clear();
        return;
    }
    message_->clear();
    const auto passing =
        std::count_if(model_->rows().begin(), model_->rows().end(),
                      [](const FinderRow& row) { return row.rejection == FinderRejection::None; });
    count_->setText(text(Text::FinderCount).arg(passing).arg(result_.candidates));
}

const FinderRow& FinderWindow::rowAt(int tableRow) const {
    return model_->row(model_->sourceRow(tableRow));
}

QStringList FinderWindow::rowTexts(int tableRow) const {
    return model_->rowTexts(model_->sourceRow(tableRow));
}

QString FinderWindow::tableText() const {
    QStringList lines;
    QStringList headers;
    for (int column = 0; column < FinderModel::ColumnCount; ++column) {
        if (!table_->isColumnHidden(column)) {
            headers << model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
    }
    lines << headers.join(QLatin1Char('\t'));
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QStringList texts = rowTexts(row);
        QStringList shown;
        for (int column = 0; column < FinderModel::ColumnCount; ++column) {
            if (!table_->isColumnHidden(column)) {
                shown << texts.at(column);
            }
        }
        lines << shown.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList FinderWindow::requirementLines(const std::string& decimalSeparator) const {
    RequirementFacts facts;
    facts.inductanceUnit = inductanceUnit_->currentIndex();
    if (session_.state().imperialUnits && requirement().wireMm) {
        facts.wireGauge = wire_->text().trimmed().toStdString();
    }
    facts.calibratedCores = calibrated_->isChecked();
    facts.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    QStringList lines;
    for (const std::string& line :
         DescribeRequirement(session_.catalog(), requirement(), facts, session_.state().language(),
                             decimalSeparator)) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

bool FinderWindow::exportCsv(const QString& path) {
    if (pause_->isActive()) {
        search(); // the table of the requirement as it now stands
    }
    // The requirement as comment lines; the figures plain numbers with a point and their units
    // in the headings, so that a spreadsheet reads them as numbers in any locale.
    QString csv;
    for (const QString& line : requirementLines(".")) {
        csv += QStringLiteral("# ") + line + QLatin1Char('\n');
    }
    const CellSetting setting{inductor_->isChecked() ? FinderKind::Inductor : FinderKind::Choke,
                              session_.state().imperialUnits, session_.state().language(), "."};
    std::vector<int> columns;
    for (int column = 0; column < FinderModel::ColumnCount; ++column) {
        if (!table_->isColumnHidden(column)) {
            columns.push_back(column);
        }
    }
    const auto csvLine = [](const std::vector<std::string>& cells) {
        QStringList line;
        for (const std::string& cell : cells) {
            line << CsvCell(QString::fromStdString(cell));
        }
        return line.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    std::vector<std::string> headings;
    for (const int column : columns) {
        const auto more = CsvHeadings(column, setting);
        headings.insert(headings.end(), more.begin(), more.end());
    }
    csv += csvLine(headings);
    for (int row = 0; row < model_->rowCount(); ++row) {
        std::vector<std::string> cells;
        for (const int column : columns) {
            const auto more = CsvCells(session_.catalog(), rowAt(row), column, setting);
            cells.insert(cells.end(), more.begin(), more.end());
        }
        csv += csvLine(cells);
    }
    const WriteOutcome written = WriteTextFile(path, csv);
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

void FinderWindow::openRow(int tableRow) {
    if (tableRow < 0 || tableRow >= model_->rowCount()) {
        return;
    }
    const FinderRow& row = rowAt(tableRow);
    if (row.rejection == FinderRejection::NotMade || row.turns <= 0) {
        return; // nothing to show for a core that is not made
    }
    emit openRequested(row, inductor_->isChecked() ? FinderKind::Inductor : FinderKind::Choke,
                       {inductance_->text(), inductanceUnit_->currentIndex(), frequency_->text(),
                        voltage_->text()});
}

} // namespace torvik
