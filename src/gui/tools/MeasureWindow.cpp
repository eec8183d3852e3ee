/*
 * Reads a Touchstone file, turns its data into impedances for the chosen jig, and from the core's
 * dimensions, stack, turns and optional capacitance derives the material's permeability, drawn in
 * MeasurePlot beside an optional compared material. load reads the file into data_, or records the
 * failure in failure_ as a function that composes the message, so that a language switch can say
 * it again. recalculate derives impedances_ and then result_, publishes the impedances to the
 * session's measurement and writes the status line. The result can be saved as a user material and
 * user materials deleted. snapshot_ holds the material library that materials_ and the lists are
 * built from, and materialsChanged renews all of them together. Lists are refilled and fields set
 * programmatically with signals blocked, so that one explicit recalculate follows.
 */
#include "tools/MeasureWindow.h"

#include "catalog/CoreCatalog.h"
#include "catalog/MaterialFile.h"
#include "dialogs/FileSaving.h"
#include "dialogs/MaterialMessages.h"
#include "dialogs/MessageBox.h"
#include "display/MaterialTexts.h"
#include "display/MeasureTexts.h"
#include "formulas/WindingStudy.h"
#include "i18n/LanguagePass.h"
#include "session/LoadedMeasurement.h"
#include "session/MaterialStore.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"
#include "tools/ImpedanceWindow.h"
#include "tools/MeasurePlot.h"
#include "widgets/FrameBox.h"
#include "widgets/Warnings.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace torvik {

using namespace measure;

namespace {

// The object name matters: logMeasurement finds the file and winding frames by it.
QGroupBox* Group(QWidget* parent, const char* name, Text caption) {
    auto* box = new FrameBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    SetTag(box, caption);
    return box;
}

// A caption, its field and the unit after it, in a grid row.
void AddRow(QGridLayout* grid, int row, QLabel* caption, QWidget* field, const QString& unit = {}) {
    // As the caption's buddy, the field takes focus when the caption's shortcut is used.
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty()) {
        // The unit label is parented to the field's own parent, so it lives in the same group box.
        grid->addWidget(new QLabel(unit, field->parentWidget()), row, 2);
    }
}

// A file name from the material's name: letters, digits, "-" and "_" kept, the rest "-".
QString FileBaseName(const QString& name) {
    // For example "FT 240/43" becomes "measured-FT-240-43". Letters are tested as Unicode, so
    // non-ASCII letters are kept too.
    QString base = QStringLiteral("measured-");
    for (const QChar c : name) {
        base += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
                    ? c
                    : QLatin1Char('-');
    }
    return base;
}

// A file's name for the status line: a name longer than 40 characters keeps its first and last
// 15 around "…" (the whole path stands in txtMFile).
QString ShownName(const QString& name) {
    // A 50-character name becomes 15 + 1 + 15 = 31 characters. A name of exactly 40 is kept whole.
    return name.size() > 40 ? name.left(15) + QChar(0x2026) + name.right(15) : name;
}

} // namespace

MeasureWindow::MeasureWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmMeasure", Text::MeasureTitle, parent)
    , snapshot_(session.materials().snapshot()) {
    materials_ = ImpedanceMaterialChoices(session.catalog(), *snapshot_);
    plot_ = new MeasurePlot(this);
    status_ = NamedLabel(this, "lblMStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The status area keeps room for four lines whatever its text.
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 4);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    print_ = NamedButton(this, "cmdMPrint", Text::PrintButton);
    close_ = NamedButton(this, "cmdMClose", Text::ExitButton);
    auto* heading = NamedLabel(this, "lblMPrint");
    // The heading stays hidden on screen. The print setup below shows it only while printing.
    heading->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(buildFile());
    left->addWidget(buildWinding());
    left->addWidget(buildSave());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(plot_, 1);
    right->addWidget(status_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // Keyboard order: the file, the jig, the core and winding top to bottom, the comparison, the
    // name and saving, the saved materials, then the buttons.
    const QWidget* order[] = {file_,  browse_, jig_,   family_, size_,        outer_,
                              inner_, height_, stack_, turns_,  capacitance_, compare_,
                              name_,  save_,   mine_,  delete_, print_,       close_};
    // Each widget is chained to the next, so the 18 entries give 17 links. The const_cast is
    // needed only because the array holds const pointers.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }

    // Connected only once every builder has created its widgets.
    connectSignals();
    setPrintSetup({.heading = heading,
                   .headingShownOnlyWhilePrinting = true,
                   .hiddenButtons = {browse_, save_, delete_, print_, close_},
                   .keptFromGrowing = {plot_}});
    // refreshTexts fills the jig, family, compare and saved-material lists. familyChosen then
    // fills the sizes and runs the first recalculate, which with no file loaded shows the no-file
    // prompt.
    refreshTexts();
    familyChosen();
    fillMineList();
    resize(sizeHint().expandedTo(QSize(1100, 660)));
    finishLoading();
}

QWidget* MeasureWindow::buildFile() {
    auto* box = Group(this, "fraMFile", Text::MeasureFileFrame);
    file_ = new QLineEdit(box);
    file_->setObjectName(QStringLiteral("txtMFile"));
    file_->setMinimumWidth(file_->fontMetrics().averageCharWidth() * 30);
    browse_ = NamedButton(box, "cmdMBrowse", Text::MeasureBrowse);
    // Created empty; the rows come from refreshTexts in the current language.
    jig_ = ChoiceList(box, "cboMJig", {}, -1);
    jigAdvice_ = NamedLabel(box, "lblMJigAdvice", Text::MeasureJigAdvice);
    jigAdvice_->setWordWrap(true);
    jigAdvice_->setMinimumWidth(jigAdvice_->fontMetrics().averageCharWidth() * 44);
    auto* grid = new QGridLayout(box);
    AddRow(grid, 0, NamedLabel(box, "lblMFile", Text::MeasureFile), file_);
    grid->addWidget(browse_, 0, 2);
    AddRow(grid, 1, NamedLabel(box, "lblMJig", Text::MeasureJig), jig_);
    grid->addWidget(jigAdvice_, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* MeasureWindow::buildWinding() {
    auto* box = Group(this, "fraMWinding", Text::MeasureWindingFrame);
    family_ = ChoiceList(box, "cboMFamily", {}, -1);
    size_ = ChoiceList(box, "cboMSize", {}, -1);
    outer_ = NumericField(box, "txtMDa");
    inner_ = NumericField(box, "txtMDi");
    height_ = NumericField(box, "txtMH");
    stack_ = new QSpinBox(box);
    stack_->setObjectName(QStringLiteral("spnMStack"));
    stack_->setRange(1, kMaxStack);
    turns_ = NumericField(box, "txtMTurns");
    capacitance_ = NumericField(box, "txtMCs");
    compare_ = ChoiceList(box, "cboMCompare", {}, -1);
    const QString mm = QStringLiteral("mm");
    auto* grid = new QGridLayout(box);
    AddRow(grid, 0, NamedLabel(box, "lblMFamily", Text::ImpedanceFamily), family_);
    AddRow(grid, 1, NamedLabel(box, "lblMSize", Text::ImpedanceSize), size_);
    AddRow(grid, 2, NamedLabel(box, "lblMDa", Text::ImpedanceOuterDiameter), outer_, mm);
    AddRow(grid, 3, NamedLabel(box, "lblMDi", Text::ImpedanceInnerDiameter), inner_, mm);
    // This caption is a fixed "h =" and is not translated.
    AddRow(grid, 4, NamedLabel(box, "lblMH", QStringLiteral("h =")), height_, mm);
    AddRow(grid, 5, NamedLabel(box, "lblMStack", Text::ImpedanceStack), stack_);
    AddRow(grid, 6, NamedLabel(box, "lblMTurns", Text::ImpedanceTurns), turns_);
    AddRow(grid, 7, NamedLabel(box, "lblMCs", Text::MeasureCapacitance), capacitance_,
           QStringLiteral("pF"));
    AddRow(grid, 8, NamedLabel(box, "lblMCompare", Text::MeasureCompare), compare_);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* MeasureWindow::buildSave() {
    auto* box = Group(this, "fraMSave", Text::MeasureSaveFrame);
    name_ = new QLineEdit(box);
    name_->setObjectName(QStringLiteral("txtMName"));
    name_->setMaxLength(60);
    save_ = NamedButton(box, "cmdMSave", Text::MeasureSave);
    mine_ = ChoiceList(box, "cboMMine", {}, -1);
    delete_ = NamedButton(box, "cmdMDelete", Text::MeasureDelete);
    auto* grid = new QGridLayout(box);
    AddRow(grid, 0, NamedLabel(box, "lblMName", Text::MeasureName), name_);
    grid->addWidget(save_, 0, 2);
    AddRow(grid, 1, NamedLabel(box, "lblMMine", Text::MeasureMine), mine_);
    grid->addWidget(delete_, 1, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

void MeasureWindow::connectSignals() {
    connect(browse_, &QPushButton::clicked, this, &MeasureWindow::browse);
    // Enter loads the typed path. An empty field does nothing, and only a successful load is
    // logged.
    connect(file_, &QLineEdit::returnPressed, this, [this] {
        const QString typed = file_->text().trimmed();
        if (!typed.isEmpty() && load(typed)) {
            logMeasurement();
        }
    });
    // Logging waits for editingFinished, while the textChanged connections below recalculate on
    // every keystroke.
    for (QLineEdit* field : {outer_, inner_, height_, turns_, capacitance_}) {
        connect(field, &QLineEdit::editingFinished, this, &MeasureWindow::logMeasurement);
    }
    connect(jig_, &QComboBox::currentIndexChanged, this, &MeasureWindow::recalculate);
    connect(family_, &QComboBox::currentIndexChanged, this, &MeasureWindow::familyChosen);
    connect(size_, &QComboBox::currentIndexChanged, this, &MeasureWindow::sizeChosen);
    connect(stack_, &QSpinBox::valueChanged, this, &MeasureWindow::recalculate);
    for (QLineEdit* field : {outer_, inner_, height_, turns_, capacitance_}) {
        connect(field, &QLineEdit::textChanged, this, &MeasureWindow::recalculate);
    }
    connect(compare_, &QComboBox::currentIndexChanged, this, &MeasureWindow::recalculate);
    connect(save_, &QPushButton::clicked, this, &MeasureWindow::save);
    connect(name_, &QLineEdit::returnPressed, this, &MeasureWindow::save);
    connect(delete_, &QPushButton::clicked, this, &MeasureWindow::deleteChosen);
    connect(print_, &QPushButton::clicked, this, &ToolWindow::printPicture);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Any change in the material store renews the snapshot, the lists and the calculation.
    connect(&session_.materials(), &MaterialStore::changed, this, &MeasureWindow::materialsChanged);
}

void MeasureWindow::customEvent(QEvent* event) {
    // The base class handles the event first. On a language pass the lists are relabelled and the
    // status and plot texts composed again.
    ToolWindow::customEvent(event);
    if (event->type() == Session::LanguagePassEvent()) {
        refreshTexts();
        recalculate();
    }
}

QString MeasureWindow::text(Text key) const {
    return CaptionText(key, session_.state().language());
}

QString MeasureWindow::materialText(const MaterialKey& key) const {
    return QString::fromStdString(MaterialName(key, session_.state().language()));
}

const MaterialLibrary& MeasureWindow::library() const {
    return *snapshot_;
}

void MeasureWindow::refreshTexts() {
    {
        // Blocked so that rebuilding the list does not recalculate. The rows follow kJigs' order,
        // so the old index still points at the same jig, and -1 on the first fill becomes 0.
        const QSignalBlocker block(jig_);
        const int chosen = jig_->currentIndex();
        jig_->clear();
        for (const Jig jig : kJigs) {
            jig_->addItem(text(JigRow(jig)));
        }
        jig_->setCurrentIndex(chosen >= 0 ? chosen : 0);
    }
    coreFields().fillFamilies(session_.catalog(), session_.state().language(),
                              text(Text::ImpedanceOwnCore));
    fillCompareList(compare_->currentIndex());
    fillMineList();
    // The plot's words come with the next calculation, which names the compared material.
}

void MeasureWindow::fillCompareList(int chosen) {
    const QSignalBlocker block(compare_);
    // Row 0 is the "none" entry and row i + 1 is materials_[i]. An index outside the rebuilt list
    // falls back to "none".
    compare_->clear();
    compare_->addItem(text(Text::MeasureCompareNone));
    for (const MaterialChoice& choice : materials_) {
        compare_->addItem(materialText(choice.key));
    }
    compare_->setCurrentIndex(chosen >= 0 && chosen < compare_->count() ? chosen : 0);
}

void MeasureWindow::fillMineList() {
    const QSignalBlocker block(mine_);
    // Kept by its key: its name changes with the language.
    const QVariant chosen = mine_->currentData();
    mine_->clear();
    // Each row's data is the maker and name, so findData finds the same material again after the
    // shown names change. If it is gone, the first row is chosen.
    for (const PermeabilityTable& table : library().userMaterials) {
        mine_->addItem(materialText(table.key()), QStringList{QString::fromStdString(table.maker),
                                                              QString::fromStdString(table.name)});
    }
    const int again = mine_->findData(chosen);
    mine_->setCurrentIndex(again >= 0 ? again : 0);
    // Nothing to delete when the list is empty.
    delete_->setEnabled(mine_->count() > 0);
}

void MeasureWindow::materialsChanged() {
    // The compared material is remembered by its key, because its row may move once the list is
    // rebuilt from the new snapshot.
    const int chosen = compare_->currentIndex() - 1;
    const std::optional<MaterialKey> key =
        chosen >= 0 && chosen < static_cast<int>(materials_.size())
            ? std::optional(materials_[static_cast<std::size_t>(chosen)].key)
            : std::nullopt;
    // Dropped before the snapshot it was built from is replaced. recalculate builds it again from
    // the new one.
    compared_.reset();
    snapshot_ = session_.materials().snapshot();
    materials_ = ImpedanceMaterialChoices(session_.catalog(), *snapshot_);
    fillCompareList(key ? ChoiceForKey(materials_, *key) + 1 : 0);
    fillMineList();
    recalculate();
}

CoreFields MeasureWindow::coreFields() const {
    // A bundle of the five core widgets, made anew on each call.
    return {family_, size_, outer_, inner_, height_};
}

const CoreFamily* MeasureWindow::chosenFamily() const {
    return coreFields().chosenFamily(session_.catalog());
}

void MeasureWindow::familyChosen() {
    // The size list follows the family, and sizeChosen then shows that size's dimensions.
    coreFields().fillSizes(chosenFamily());
    sizeChosen();
}

void MeasureWindow::sizeChosen() {
    if (const CoreFamily* family = chosenFamily()) {
        // With the own-core entry there is no family, so the dimension fields keep what the user
        // typed.
        coreFields().showCatalogDimensions(*family, session_.decimalSeparator());
    }
    recalculate();
}

Jig MeasureWindow::jig() const {
    const int index = jig_->currentIndex();
    // An index outside kJigs, such as -1 on an empty list, falls back to Reflection.
    return index >= 0 && index < static_cast<int>(std::size(kJigs))
               ? kJigs[static_cast<std::size_t>(index)]
               : Jig::Reflection;
}

void MeasureWindow::browse() {
    const QString path =
        AskFileToOpen(this, text(Text::MeasureOpenTitle),
                      QStringLiteral("Touchstone (*.s1p *.s2p *.S1P *.S2P);;* (*)"));
    if (!path.isEmpty() && load(path)) {
        logMeasurement();
    }
}

void MeasureWindow::logMeasurement() {
    // Only a complete result without a problem is logged, with the file frame, the winding frame
    // and the status line.
    if (result_.problem == MeasurementProblem::None && !result_.points.empty()) {
        logWhenChanged({findChild<QWidget*>(QStringLiteral("fraMFile")),
                        findChild<QWidget*>(QStringLiteral("fraMWinding")), status_});
    }
}

bool MeasureWindow::load(const QString& path) {
    const QFileInfo info(path);
    // shown is the file's short name, or the whole path when it has no file name.
    const QString shown = ShownName(info.fileName().isEmpty() ? path : info.fileName());
    {
        const QSignalBlocker block(file_);
        file_->setText(QDir::toNativeSeparators(path));
    }
    // What went wrong is kept as words to compose, so that a language switch says it again.
    const auto fail = [this](std::function<QString()> why) {
        // Every failure clears the data, the path, both results, the plot and the session's
        // measurement. It keeps why for recalculate and returns false.
        data_.reset();
        path_.clear();
        impedances_ = {};
        result_ = {};
        plot_->showMeasurement({});
        session_.measurement().clear();
        failure_ = std::move(why);
        showStatus(failure_(), true);
        return false;
    };
    const auto fileFault = [this, shown](TouchstoneFault fault, int ports) {
        // Each message is composed when shown, with the short name captured by value.
        return [this, shown, fault, ports] {
            return DisplayText(
                DescribeFileFault(fault, ports, shown.toStdString(), session_.state().language()));
        };
    };
    // The port count comes from the file's name alone. Zero means the name does not tell it, and
    // nothing is read.
    const int ports = TouchstonePorts(info.fileName().toStdString());
    if (ports == 0) {
        return fail(fileFault({TouchstoneProblem::UnknownPorts, 0, {}}, 0));
    }
    QFile file(path);
    // A directory fails here too. The error text is captured when the check fails.
    if (!file.open(QIODevice::ReadOnly) || !info.isFile()) {
        return fail([this, shown, reason = file.errorString()] {
            return text(Text::TouchstoneInFile)
                .arg(shown, text(Text::TouchstoneUnreadable).arg(reason));
        });
    }
    // A file larger than any analyser writes is not read into memory at all.
    if (file.size() > static_cast<qint64>(kTouchstoneMaxBytes)) {
        return fail(fileFault({TouchstoneProblem::TooLarge, 0, {}}, ports));
    }
    const QByteArray bytes = file.readAll();
    const TouchstoneRead read =
        ReadTouchstone(std::string_view(bytes.constData(), std::size_t(bytes.size())), ports);
    if (!read.ok()) {
        return fail(fileFault(read.fault, ports));
    }
    // A good read forgets the last failure, so the status no longer repeats it.
    failure_ = nullptr;
    data_ = read.data;
    path_ = path;
    {
        const QSignalBlocker block(jig_);
        // The jig is set to the port count's default with signals blocked, so it does not
        // recalculate on its own.
        jig_->setCurrentIndex(static_cast<int>(
            std::find(std::begin(kJigs), std::end(kJigs), DefaultJig(ports)) - std::begin(kJigs)));
    }
    // A name such as "ft240-43.s1p" says the core and the material to compare.
    if (const auto core =
            CoreFromFileName(session_.catalog(), info.completeBaseName().toStdString())) {
        {
            const QSignalBlocker block(family_);
            // Blocked, with familyChosen called directly so the sizes are refilled before the size
            // is chosen.
            family_->setCurrentIndex(core->family);
        }
        familyChosen();
        size_->setCurrentIndex(core->size);
        const CoreFamily& family = session_.catalog().families()[std::size_t(core->family)];
        // The compare list is set only when the name carries a material found among the choices.
        // The + 1 skips the "none" row.
        if (!core->material.empty()) {
            const int choice = ChoiceForCatalogMaterial(materials_, family, core->material);
            if (choice >= 0) {
                const QSignalBlocker block(compare_);
                compare_->setCurrentIndex(choice + 1);
            }
        }
    }
    // A name the user already typed is kept.
    if (name_->text().trimmed().isEmpty()) {
        name_->setText(info.completeBaseName());
    }
    // Drawn anew in the impedance window even when a file of the same name was loaded before.
    session_.measurement().clear();
    // Runs with the new data, jig, core and comparison.
    recalculate();
    return true;
}

void MeasureWindow::takeOver(const CoreHandOver& core, int stack) {
    // A null family selects the own-core entry, and the millimetres given are shown instead of
    // catalogue dimensions.
    coreFields().chooseFamily(session_.catalog(), core.family);
    familyChosen();
    // The size is taken only when it lies within the refilled size list.
    if (core.family != nullptr && core.size >= 0 && core.size < size_->count()) {
        size_->setCurrentIndex(core.size);
    }
    if (core.family == nullptr) {
        coreFields().showDimensions(core.millimetres, session_.decimalSeparator());
    }
    {
        const QSignalBlocker block(stack_);
        // Blocked, like the turns and the comparison below, so that the single recalculate at the
        // end does the work.
        stack_->setValue(stack);
    }
    // Zero or fewer turns keeps the turns already in the field.
    if (core.turns > 0) {
        const QSignalBlocker block(turns_);
        turns_->setText(QString::number(core.turns));
    }
    if (core.family != nullptr && !core.material.empty()) {
        const int choice = ChoiceForCatalogMaterial(materials_, *core.family, core.material);
        if (choice >= 0) {
            const QSignalBlocker block(compare_);
            compare_->setCurrentIndex(choice + 1);
        }
    }
    recalculate();
}

void MeasureWindow::showStatus(const QString& status, bool problem) {
    ShowMessageLine(status_, status, problem);
}

void MeasureWindow::recalculate() {
    const Language language = session_.state().language();
    const std::string separator = session_.decimalSeparator();
    // The compare list's row minus one indexes materials_, so "none" gives -1.
    const int chosen = compare_->currentIndex() - 1;
    const bool comparing = chosen >= 0 && chosen < static_cast<int>(materials_.size());
    const QString comparedName = comparing ? compare_->currentText() : QString();
    // The compared model is built anew on each pass from the current library.
    compared_.reset();
    if (comparing) {
        compared_ = materials_[static_cast<std::size_t>(chosen)].model(library());
    }
    const MaterialModel* compared = compared_ ? &*compared_ : nullptr;
    // The texts are set on every pass, so the compared name follows both the choice and the
    // language.
    plot_->setTexts({text(Text::ImpedanceFrequencyAxis), QStringLiteral("µ′, µ″"),
                     text(Text::MeasureRealMeasured), text(Text::MeasureImaginaryMeasured),
                     text(Text::MeasureUntrusted), comparedName});

    // Without data the comparison spans the model's own frequency range. The status repeats the
    // kept failure, or else prompts for a file.
    if (!data_) {
        result_ = {};
        plot_->showMeasurement({});
        plot_->showComparison(compared, compared ? compared->lowHz() : 0.0,
                              compared ? compared->highHz() : 0.0);
        if (failure_) {
            showStatus(failure_(), true);
        } else {
            showStatus(text(Text::MeasureNoFile), false);
        }
        return;
    }
    const QString shown = QFileInfo(path_).fileName();
    // The jig decides how the file's data become impedances. A problem clears the plot and the
    // session's measurement and names the offending line.
    impedances_ = MeasuredImpedances(*data_, jig());
    if (impedances_.problem != MeasurementProblem::None) {
        result_ = {};
        plot_->showMeasurement({});
        plot_->showComparison(nullptr, 0.0, 0.0);
        session_.measurement().clear();
        showStatus(DisplayText(DescribeProblem(impedances_.problem, impedances_.line, language)),
                   true);
        return;
    }
    // The impedance window draws what this jig makes of the file.
    if (session_.measurement().fileName() != shown ||
        session_.measurement().impedances().size() != impedances_.points.size() ||
        (!impedances_.points.empty() &&
         session_.measurement().impedances().front().ohms != impedances_.points.front().ohms)) {
        session_.measurement().set(shown, impedances_.points);
    }
    // The comparison spans the file's first to last frequency.
    const double fromHz = impedances_.points.front().frequencyHz;
    const double toHz = impedances_.points.back().frequencyHz;
    plot_->showComparison(compared, fromHz, toHz);

    // Turns are the one number required before measuring.
    const auto turns = FieldNumber(turns_);
    if (!turns) {
        // A prompt, not a mistake: the file is read, the winding not yet told.
        result_ = {};
        plot_->showMeasurement({});
        showStatus(text(Text::ImpedanceBadTurns), false);
        return;
    }
    TestWinding winding;
    // Missing dimensions count as 0. The capacitance stays optional and is passed on as it is.
    winding.millimetres = {FieldNumber(outer_).value_or(0.0), FieldNumber(inner_).value_or(0.0),
                           FieldNumber(height_).value_or(0.0)};
    winding.stack = stack_->value();
    winding.turns = *turns;
    winding.capacitancePf = FieldNumber(capacitance_);
    result_ = MeasureMaterial(impedances_.points, winding, compared);
    // The points are drawn even when a problem is reported below.
    plot_->showMeasurement(result_.points);
    if (result_.problem != MeasurementProblem::None) {
        showStatus(DisplayText(DescribeProblem(result_.problem, 0, language)), true);
        return;
    }
    QString status =
        DisplayText(DescribeMeasurement(result_, comparedName.toStdString(), language, separator));
    // With the own-core entry chosen, a note is added below the result.
    if (chosenFamily() == nullptr) {
        status += QLatin1Char('\n') + text(Text::MeasureOwnCoreNote);
    }
    showStatus(status, false);
}

bool MeasureWindow::save() {
    const QString name = name_->text().trimmed();
    // A name is required first. Then a result without a problem and at least two trusted µ′
    // points.
    if (name.isEmpty()) {
        ShowMessage(session_, text(Text::MeasureNeedsName), MessageStyle::Exclamation,
                    windowTitle());
        return false;
    }
    if (result_.problem != MeasurementProblem::None || result_.trustedReal().size() < 2) {
        ShowMessage(session_, text(Text::MeasureNothingToSave), MessageStyle::Exclamation,
                    windowTitle());
        return false;
    }
    MeasurementOrigin origin;
    // The date as ISO yyyy-MM-dd.
    origin.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    origin.fileName = QFileInfo(path_).fileName().toStdString();
    origin.stack = stack_->value();
    origin.turns = FieldNumber(turns_).value_or(0.0);
    origin.jig = jig();
    origin.capacitancePf = result_.capacitancePf;
    origin.capacitanceFitted = result_.capacitanceFitted;
    std::optional<MeasuredCore> catalogCore;
    // A catalogue core needs both a family and a chosen size. Otherwise the origin describes the
    // own core with the dimension fields' texts as typed.
    if (const CoreFamily* family = chosenFamily();
        family != nullptr && size_->currentIndex() >= 0) {
        const std::string size = family->size(size_->currentIndex()).name;
        // For example the size's name followed by the family key in parentheses.
        origin.core = size + " (" + family->key() + ")";
        catalogCore = MeasuredCore{family->key(), size};
    } else {
        origin.core = "own core Da " + outer_->text().toStdString() + " mm, Di " +
                      inner_->text().toStdString() + " mm, h " + height_->text().toStdString() +
                      " mm";
    }
    const PermeabilityTable table =
        MeasuredTable(result_, name.toStdString(), origin, std::move(catalogCore));
    const std::string fileText = WritePermeabilityFile(
        table, {"A ring core's material measured with a network analyser, saved by Torvik."});
    QString written;
    if (const auto problem =
            session_.materials().addTable(fileText, FileBaseName(name), &written)) {
        ShowMessage(session_, DescribeMaterialProblem(*problem, session_.state().language()),
                    MessageStyle::Exclamation, windowTitle());
        return false;
    }
    // The saved material is looked up by its shown name. If it is not listed, the selection stays
    // as it is.
    const int again = mine_->findText(materialText(table.key()));
    if (again >= 0) {
        mine_->setCurrentIndex(again);
    }
    showStatus(text(Text::MeasureSaved).arg(name, QDir::toNativeSeparators(written)), false);
    return true;
}

bool MeasureWindow::deleteChosen() {
    const int chosen = mine_->currentIndex();
    const auto& mine = library().userMaterials;
    // The combo's rows come from the same userMaterials list, so its index picks the table
    // directly.
    if (chosen < 0 || chosen >= static_cast<int>(mine.size())) {
        return false;
    }
    const MaterialKey key = mine[static_cast<std::size_t>(chosen)].key();
    // Anything but OK, Cancel included, leaves the material in place.
    if (ShowMessage(session_, text(Text::MeasureDeleteQuestion).arg(materialText(key)),
                    MessageStyle::QuestionWithCancel, windowTitle()) != kResultOk) {
        return false;
    }
    if (const auto problem = session_.materials().remove(key)) {
        ShowMessage(session_, DescribeMaterialProblem(*problem, session_.state().language()),
                    MessageStyle::Exclamation, windowTitle());
        return false;
    }
    showStatus(text(Text::MeasureDeleted).arg(materialText(key)), false);
    return true;
}

} // namespace torvik
