/*
 * Builds the unit-conversion window from three frames: lengths between in/ft/yd and mm/cm/m, an
 * American Wire Gauge to its diameter, and °F against °C. Each => button runs one convert method,
 * which formats with the session's decimal separator and fills the frame's result labels. On a
 * fault it shows a message box and returns false; only a true return logs that frame alone.
 * Changing a unit or gauge clears the stale result. In the temperature frame, whichever field
 * holds text is the input.
 */
#include "tools/UnitConversionWindow.h"

#include "display/ConversionTexts.h"
#include "i18n/LanguagePass.h"
#include "numbers/KeyRules.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"
#include "printing/Printing.h"
#include "session/Session.h"
#include "text/StringTable.h"
#include "widgets/FrameBox.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace torvik {

namespace {

// Result units of the two length rows by the input unit chosen.
constexpr std::array<const char*, 3> kMetricUnits = {"cm", "m", "m"};
// This table is indexed by the metric list: mm gives in, while cm and m give yd.
constexpr std::array<const char*, 3> kImperialUnits = {"in", "yd", "yd"};

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
    auto* frame = new FrameBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// An index outside 0 … 2, such as −1 from a list with nothing chosen, gives an empty unit text.
QString Unit(const std::array<const char*, 3>& units, int index) {
    return index >= 0 && index < 3 ? QString::fromLatin1(units[static_cast<std::size_t>(index)])
                                   : QString();
}

// Typing a character into one temperature field makes it the input: the other one, the result,
// is emptied. Backspace, Delete and the cursor keys leave it alone.
class TypingEmpties : public QObject {
public:
    // The filter is a child of typedInto, so Qt deletes it together with that field.
    TypingEmpties(QLineEdit* typedInto, QLineEdit* emptied)
        : QObject(typedInto)
        , emptied_(emptied) {
        typedInto->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // By key release, the field has already handled the key press, so the character is already
        // in it.
        if (event->type() == QEvent::KeyRelease) {
            // Only a character the field takes makes it the input: a refused one (a blank, a
            // letter) types nothing and leaves the other field alone.
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1 && text.front().isPrint() &&
                NumericCharacterPasses(text.front().unicode())) {
                emptied_->clear();
            }
        }
        // The base filter returns false, so the event still reaches the field.
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* emptied_;
};

} // namespace

UnitConversionWindow::UnitConversionWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmUmrechnung", Text::UnitConversionTitle, parent) {
    // The message line is written by the temperature conversion in the current language; it
    // carries no caption of its own, so that it stays empty until there is something to say.
    message_ = NamedLabel(this, "Label12");
    auto* print = NamedButton(this, "Command6", Text::PrintButton);
    auto* close = NamedButton(this, "Command5", Text::ExitButton);
    auto* buttons = new QHBoxLayout;
    // With stretch 1, the message takes the row's spare width and pushes print and close to the
    // right.
    buttons->addWidget(message_, 1);
    buttons->addWidget(print);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildLengthFrame());
    layout->addWidget(buildGaugeFrame());
    layout->addWidget(buildTemperatureFrame());
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Printing hides print and close and uses the message line as heading.
    setPrintSetup({.heading = message_, .hiddenButtons = {print, close}});
    connect(print, &QPushButton::clicked, this, &ToolWindow::printPicture);
    finishLoading();
}

QWidget* UnitConversionWindow::buildLengthFrame() {
    auto* frame = Frame(this, "Frame1", " inch <-> meter ");
    SetTag(frame, Text::UnitConversionFrame);
    imperial_ = NumericField(frame, "Text1");
    imperialUnit_ = ChoiceList(
        frame, "Combo1", {QStringLiteral("in"), QStringLiteral("ft"), QStringLiteral("yd")}, 0);
    metricResult_ = ResultLabel(frame, "Label1");
    metricResultUnit_ = NamedLabel(frame, "Label2", QStringLiteral("cm"));
    metric_ = NumericField(frame, "Text2");
    metricUnit_ = ChoiceList(frame, "Combo2",
                             {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")}, 0);
    imperialResult_ = ResultLabel(frame, "Label3");
    imperialResultUnit_ = NamedLabel(frame, "Label4", QStringLiteral("in"));
    auto* toMetric = NamedButton(frame, "Command1", QStringLiteral("=>"));
    auto* toImperial = NamedButton(frame, "Command2", QStringLiteral("=>"));
    SetToolTipTag(toMetric, Text::ConvertToMetricTip);
    SetToolTipTag(toImperial, Text::ConvertToImperialTip);

    auto* layout = new QGridLayout(frame);
    layout->addWidget(imperial_, 0, 0);
    layout->addWidget(imperialUnit_, 0, 1);
    layout->addWidget(toMetric, 0, 2);
    layout->addWidget(metricResult_, 0, 3);
    layout->addWidget(metricResultUnit_, 0, 4);
    layout->addWidget(metric_, 1, 0);
    layout->addWidget(metricUnit_, 1, 1);
    layout->addWidget(toImperial, 1, 2);
    layout->addWidget(imperialResult_, 1, 3);
    layout->addWidget(imperialResultUnit_, 1, 4);

    // Enter in each length field presses the button of its own row.
    PressOnEnter(imperial_, toMetric);
    PressOnEnter(metric_, toImperial);
    // A failed conversion has already shown its fault, so only a success is logged, and only with
    // this frame's contents.
    connect(toMetric, &QPushButton::clicked, this, [this, frame] {
        if (convertToMetric()) {
            logRun({frame});
        }
    });
    connect(toImperial, &QPushButton::clicked, this, [this, frame] {
        if (convertToImperial()) {
            logRun({frame});
        }
    });
    // Picking an input unit sets the unit its result converts to and clears the old number. For
    // example, ft (index 1) shows m.
    connect(imperialUnit_, &QComboBox::currentIndexChanged, this, [this](int index) {
        metricResultUnit_->setText(Unit(kMetricUnits, index));
        metricResult_->clear();
    });
    // The same applies to the metric input: cm (index 1) shows yd.
    connect(metricUnit_, &QComboBox::currentIndexChanged, this, [this](int index) {
        imperialResultUnit_->setText(Unit(kImperialUnits, index));
        imperialResult_->clear();
    });
    return frame;
}

QWidget* UnitConversionWindow::buildGaugeFrame() {
    auto* frame = Frame(this, "Frame2", " American Wire Gauge -> mm ");
    // The list starts at GaugeIndex(2), and the inch label starts with a fixed text formatted with
    // the session's separator.
    gauge_ = ChoiceList(frame, "Combo3", GaugeList(), GaugeIndex(2));
    gaugeInches_ =
        NamedLabel(frame, "Label7",
                   QString::fromStdString(
                       FormatNumber(0.257657, "###0.0#####", session_.decimalSeparator()) + " in"));
    gaugeMillimetres_ = ResultLabel(frame, "Label9");
    auto* convert = NamedButton(frame, "Command3", QStringLiteral("=>"));
    SetToolTipTag(convert, Text::ConvertAwgTip);

    auto* layout = new QGridLayout(frame);
    layout->addWidget(NamedLabel(frame, "Label5", QStringLiteral("#")), 0, 0);
    layout->addWidget(gauge_, 0, 1);
    layout->addWidget(NamedLabel(frame, "Label6", QStringLiteral("AWG")), 0, 2);
    layout->addWidget(gaugeInches_, 0, 3);
    layout->addWidget(convert, 0, 4);
    layout->addWidget(NamedLabel(frame, "Label8", QStringLiteral("D =")), 0, 5);
    layout->addWidget(gaugeMillimetres_, 0, 6);
    layout->addWidget(NamedLabel(frame, "Label10", QStringLiteral("mm")), 0, 7);

    connect(convert, &QPushButton::clicked, this, [this, frame] {
        if (convertGauge()) {
            logRun({frame});
        }
    });
    // Both labels are emptied, so a diameter never stays beside a gauge other than the one it was
    // worked out for.
    connect(gauge_, &QComboBox::currentIndexChanged, this, [this] {
        gaugeInches_->clear();
        gaugeMillimetres_->clear();
    });
    return frame;
}

QWidget* UnitConversionWindow::buildTemperatureFrame() {
    auto* frame = Frame(this, "Frame3", " °F <-> C° ");
    fahrenheit_ = NumericField(frame, "Text3");
    celsius_ = NumericField(frame, "Text4");
    auto* convert = NamedButton(frame, "Command4", QStringLiteral("<=>"));
    SetToolTipTag(convert, Text::ConvertTemperatureTip);

    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(fahrenheit_);
    layout->addWidget(NamedLabel(frame, "Label11", QStringLiteral("°F")));
    layout->addWidget(convert);
    layout->addWidget(celsius_);
    layout->addWidget(NamedLabel(frame, "Label13", QStringLiteral("°C")));
    layout->addStretch();

    // Each field empties the other when a character it accepts is typed, so typing a number makes
    // that field the input.
    new TypingEmpties(fahrenheit_, celsius_);
    new TypingEmpties(celsius_, fahrenheit_);
    // Enter anywhere in the frame converts, since either field can be the input.
    PressOnEnter(frame, convert);
    connect(convert, &QPushButton::clicked, this, [this, frame] {
        if (convertTemperature()) {
            logRun({frame});
        }
    });
    return frame;
}

bool UnitConversionWindow::convertToMetric() {
    const auto result =
        ImperialToMetric(imperial_->text().toStdString(), imperialUnit_->currentIndex(),
                         session_.decimalSeparator());
    if (!result) {
        reportFault(result.fault());
        return false;
    }
    metricResult_->setText(QString::fromStdString(result.value().value));
    // The unit comes back from the conversion and replaces the one the list change set.
    metricResultUnit_->setText(QString::fromStdString(result.value().unit));
    return true;
}

bool UnitConversionWindow::convertToImperial() {
    const auto result = MetricToImperial(metric_->text().toStdString(), metricUnit_->currentIndex(),
                                         session_.decimalSeparator());
    if (!result) {
        reportFault(result.fault());
        return false;
    }
    imperialResult_->setText(QString::fromStdString(result.value().value));
    imperialResultUnit_->setText(QString::fromStdString(result.value().unit));
    return true;
}

bool UnitConversionWindow::convertGauge() {
    const auto result =
        GaugeDiameter(gauge_->currentText().toStdString(), session_.decimalSeparator());
    if (!result) {
        reportFault(result.fault());
        return false;
    }
    gaugeMillimetres_->setText(QString::fromStdString(result.value().millimetres));
    // Both the millimetre and the inch labels are rewritten from the result.
    gaugeInches_->setText(QString::fromStdString(result.value().inches));
    return true;
}

bool UnitConversionWindow::convertTemperature() {
    const std::string separator = session_.decimalSeparator();
    // When both fields are filled, the input is ambiguous. The message line asks for one to be
    // empty, and nothing is converted or logged.
    if (!celsius_->text().isEmpty() && !fahrenheit_->text().isEmpty()) {
        const auto text = ComposedText(Text::FieldMustBeEmpty, session_.state().language());
        message_->setText(DisplayText(text));
        return false;
    }
    // Celsius is the input only when it holds text. Otherwise Fahrenheit is read, even when empty,
    // and FahrenheitToCelsius decides the outcome. For example, with celsius "100" and fahrenheit
    // empty, the input is celsius_, the output is fahrenheit_, and CelsiusToFahrenheit runs.
    const bool fromCelsius = !celsius_->text().isEmpty();
    QLineEdit* input = fromCelsius ? celsius_ : fahrenheit_;
    QLineEdit* output = fromCelsius ? fahrenheit_ : celsius_;
    const auto result = fromCelsius ? CelsiusToFahrenheit(input->text().toStdString(), separator)
                                    : FahrenheitToCelsius(input->text().toStdString(), separator);
    if (!result) {
        reportFault(result.fault());
        return false;
    }
    // The input field gets the text the result returns for it, and the output gets the converted
    // value. The message line is cleared only here, so after a fault it keeps what it showed.
    input->setText(QString::fromStdString(result.value().input));
    output->setText(QString::fromStdString(result.value().converted));
    message_->clear();
    return true;
}

} // namespace torvik
