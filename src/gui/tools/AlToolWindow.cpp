/*
 * Builds one of two AL tool windows, chosen by Kind. The test-winding kind has turns and
 * inductance fields and a µi result label. The permeability kind has only a µi field. Both share a
 * CoreFormFrame for the core's dimensions. calculate() passes the field texts and the locale's
 * decimal separator to AlFromTestWinding or AlFromPermeability, shows the result in the form and
 * labels, and logs the run. Fields that a kind does not use stay null.
 */
#include "tools/AlToolWindow.h"

#include "display/AlToolTexts.h"

#include "i18n/LanguagePass.h"
#include "printing/Printing.h"
#include "session/Session.h"
#include "tools/CoreFormFrame.h"
#include "widgets/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvik {

AlToolWindow::AlToolWindow(Kind kind, Session& session, QWidget* parent)
    : ToolWindow(session, kind == Kind::FromTestWinding ? "frmAL" : "frmALZ",
                 kind == Kind::FromTestWinding ? Text::AlToolTitle : Text::AlFromPermeabilityTitle,
                 parent)
    , kind_(kind)
    , form_(new CoreFormFrame(session.decimalSeparator(), this)) {
    // Every branch below keys off this flag, so each kind builds only its own fields and result
    // rows.
    const bool testWinding = kind == Kind::FromTestWinding;

    // Columns: caption, sign, field, unit. Column 4 is empty, and its stretch pushes any extra
    // width to the right.
    auto* inputs = new QGridLayout;
    if (testWinding) {
        // turns_ and inductance_ exist only for the test-winding kind and permeability_ only for
        // the other; calculate() reads only the fields of its own kind.
        turns_ = NumericField(this, "txtWdg");
        inductance_ = NumericField(this, "txtL");
        inputs->addWidget(NamedLabel(this, "Label19", Text::AlToolTurns), 0, 0);
        inputs->addWidget(NamedLabel(this, "Label21", Text::AlToolWrapped), 0, 1);
        inputs->addWidget(turns_, 0, 2);
        inputs->addWidget(NamedLabel(this, "Label18", Text::AlToolInductance), 1, 0);
        inputs->addWidget(NamedLabel(this, "Label20", Text::AlToolMeasured), 1, 1);
        inputs->addWidget(inductance_, 1, 2);
        inputs->addWidget(NamedLabel(this, "Label22", QStringLiteral("µH")), 1, 3);
    } else {
        permeability_ = NumericField(this, "txtµi");
        inputs->addWidget(NamedLabel(this, "Label5", Text::Permeability), 0, 0);
        inputs->addWidget(NamedLabel(this, "Label26", QStringLiteral("µi =")), 0, 1);
        inputs->addWidget(permeability_, 0, 2);
    }
    inputs->setColumnStretch(4, 1);

    auto* calculate = NamedButton(this, "Command1", QStringLiteral("=>"));
    SetToolTipTag(calculate, Text::CalculateAlTip);
    // Filled by calculate() and read back as text by alText().
    al_ = ResultLabel(this, "lbAL");
    auto* results = new QGridLayout;
    results->addWidget(new QLabel(QStringLiteral("AL ="), this), 0, 0);
    results->addWidget(al_, 0, 1);
    results->addWidget(new QLabel(QStringLiteral("nH/N²"), this), 0, 2);
    // The µi result row exists only for the test-winding kind; otherwise permeabilityResult_ stays
    // null, and calculate() checks for that.
    if (testWinding) {
        permeabilityResult_ = ResultLabel(this, "lbµi");
        results->addWidget(new QLabel(QStringLiteral("µi ="), this), 1, 0);
        results->addWidget(permeabilityResult_, 1, 1);
    }
    results->setColumnStretch(3, 1);

    auto* print = NamedButton(this, "Command3", Text::PrintButton);
    auto* close = NamedButton(this, "Command2", Text::ExitButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    // Hidden on screen; the print setup shows this heading only while printing.
    auto* heading = NamedLabel(this, "lblPrint");
    heading->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(inputs);
    layout->addWidget(form_);
    layout->addLayout(results);
    layout->addLayout(buttons);
    // Fixes the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(calculate, &QPushButton::clicked, this, &AlToolWindow::calculate);
    PressOnEnter(this, calculate);
    // frmAL's own button only hides it, so that its values stay; the close box unloads it.
    if (testWinding) {
        connect(close, &QPushButton::clicked, this, &QWidget::hide);
    } else {
        connect(close, &QPushButton::clicked, this, &QWidget::close);
    }
    // The calculate, print and close buttons are left out of the printed picture.
    setPrintSetup({.heading = heading,
                   .headingShownOnlyWhilePrinting = true,
                   .hiddenButtons = {calculate, print, close}});
    connect(print, &QPushButton::clicked, this, &ToolWindow::printPicture);
    finishLoading();
}

void AlToolWindow::escapePressed() {
    // Same split as the close button's wiring: hiding keeps frmAL's values, closing unloads
    // frmALZ.
    if (kind_ == Kind::FromTestWinding) {
        hide();
    } else {
        close();
    }
}

// Returns the label's text as shown, not a parsed number, so the caller gets exactly what the user
// sees.
QString AlToolWindow::alText() const {
    return al_->text();
}

QString AlToolWindow::outerDiameterText() const {
    return form_->outerDiameterField()->text();
}

QString AlToolWindow::innerDiameterText() const {
    return form_->innerDiameterField()->text();
}

QString AlToolWindow::heightText() const {
    return form_->heightField()->text();
}

void AlToolWindow::calculate() {
    // Fetched on each run, so the locale's current decimal separator is used.
    const std::string separator = session_.decimalSeparator();
    const auto texts =
        kind_ == Kind::FromTestWinding
            ? AlFromTestWinding(turns_->text().toStdString(), inductance_->text().toStdString(),
                                form_->dimensions(), separator)
            : AlFromPermeability(permeability_->text().toStdString(), form_->dimensions(),
                                 separator);
    if (!texts) {
        // Values beyond what the calculation can hold: say so and leave the results as they are.
        reportFault(texts.fault());
        return;
    }
    // The form gets the whole result; the labels take only the parts they show.
    form_->showResult(texts.value());
    ShowIfGiven(al_, texts.value().al);
    if (permeabilityResult_ != nullptr) {
        ShowIfGiven(permeabilityResult_, texts.value().permeability);
    }
    // Only a run that produced results is logged; a fault returns before this.
    logRun();
}

} // namespace torvik
