#include "tools/FinderModel.h"

#include "display/ApplicationTexts.h"
#include "display/TurnsDisplay.h"
#include "numbers/NumberText.h"

#include <QBrush>
#include <QPalette>

#include <limits>

namespace torvik {

FinderModel::FinderModel(const CoreCatalog& catalog, QObject* parent)
    : QAbstractTableModel(parent)
    , catalog_(catalog) {}

void FinderModel::setTexts(const Texts& texts) {
    texts_ = texts;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}

void FinderModel::setRows(std::vector<FinderRow> rows, FinderKind kind, bool imperialUnits,
                          Language language, const std::string& decimalSeparator) {
    beginResetModel();
    rows_ = std::move(rows);
    kind_ = kind;
    separator_ = decimalSeparator;
    windings_.clear();
    windings_.reserve(rows_.size());
    for (const FinderRow& row : rows_) {
        WindingTexts texts;
        if (row.turns > 0) {
            // The very texts the turns frame writes for this winding.
            const TurnsTexts shown =
                DescribeWinding({row.turns, row.maxWireDiameterMm, row.wireLengthCm}, imperialUnits,
                                language, decimalSeparator);
            texts.turns = QString::fromStdString(shown.turns);
            texts.wireLength = QString::fromStdString(shown.wireLength);
            if (shown.wireLengthUnit) {
                texts.wireLength +=
                    QLatin1Char(' ') + QString::fromStdString(*shown.wireLengthUnit);
            } else {
                texts.wireLength += QStringLiteral(" cm");
            }
            texts.maxWire = QString::fromStdString(shown.maxWireDiameter) +
                            (imperialUnits ? QStringLiteral(" AWG") : QStringLiteral(" mm"));
        }
        windings_.push_back(texts);
    }
    endResetModel();
}

int FinderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FinderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FinderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < texts_.headers.size()) {
        return texts_.headers.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString FinderModel::text(const FinderRow& row, int column, std::size_t index) const {
    const CoreFamily& family = catalog_.families()[static_cast<std::size_t>(row.family)];
    const auto number = [this](double value, const char* mask) {
        return QString::fromStdString(FormatNumber(value, mask, separator_));
    };
    const bool passed = row.rejection == FinderRejection::None;
    // The application check's figures of a wound inductor: "no data" where the family has none.
    const auto inductorFigure = [&](const std::optional<double>& value, const char* mask,
                                    const char* unit) {
        if (kind_ != FinderKind::Inductor || row.turns <= 0) {
            return QString();
        }
        return value ? number(*value, mask) + QString::fromUtf8(unit) : texts_.noData;
    };
    switch (column) {
    case Family:
        return row.family < texts_.families.size() ? texts_.families.at(row.family)
                                                   : QString::fromStdString(family.key());
    case Size:
        return QString::fromStdString(family.size(row.size).name);
    case Material:
        // A user's material by its maker and name, as the impedance window lists it.
        if (row.userMaterial) {
            return QString::fromStdString(row.userMaterial->maker) + QLatin1Char(' ') +
                   QString::fromStdString(row.userMaterial->name);
        }
        return QString::fromStdString(family.material(row.material).name) +
               (row.calibrated ? QStringLiteral(" (") + texts_.calibrated + QLatin1Char(')')
                               : QString());
    case Stack:
        return QString::number(row.stack);
    case Turns:
        return windings_[index].turns;
    case WireLength:
        return windings_[index].wireLength;
    case MaxWire:
        return windings_[index].maxWire;
    case FluxRatio:
        return inductorFigure(row.fluxRatio ? std::optional(*row.fluxRatio * 100.0) : std::nullopt,
                              "##0", " %");
    case Loss:
        // As the application check writes it, with a mark where the loss came from µ″.
        if (kind_ != FinderKind::Inductor || row.turns <= 0) {
            return QString();
        }
        return row.totalLossW
                   ? QString::fromStdString(DescribeTotalLoss(*row.totalLossW, separator_)) +
                         QStringLiteral(" W") +
                         (row.lossFromTable ? QLatin1Char(' ') + texts_.lossFromTable : QString())
                   : texts_.noData;
    case TemperatureRise:
        // As the application check writes it.
        return inductorFigure(row.temperatureRiseC, "##0", " °C");
    case WoundInductance: {
        if (row.turns <= 0 || row.woundInductanceUh <= 0.0) {
            return QString();
        }
        QString text = number(row.woundInductanceUh, "###0.0#") + QStringLiteral(" µH");
        if (kind_ == FinderKind::Inductor) {
            const double percent = row.woundDeviation * 100.0;
            text += QStringLiteral(" (") + (percent >= 0.0 ? QStringLiteral("+") : QString()) +
                    number(percent, "##0") + QStringLiteral(" %)");
        }
        return text;
    }
    case Quality:
        return kind_ == FinderKind::Inductor && row.quality ? number(*row.quality, "###0")
                                                            : QString();
    case InductanceAtDc:
        return row.inductanceAtDcUh
                   ? number(*row.inductanceAtDcUh, "###0.0#") + QStringLiteral(" µH")
                   : QString();
    case ImpedanceWorst:
        return row.worstImpedanceOhm
                   ? number(*row.worstImpedanceOhm, "####0") + QStringLiteral(" Ω")
                   : QString();
    case ResistiveShare:
        return row.resistiveShare
                   ? number(*row.resistiveShare * 100.0, "##0") + QStringLiteral(" %")
                   : QString();
    case ImpedanceLow:
        return row.impedanceLowOhm ? number(*row.impedanceLowOhm, "####0") + QStringLiteral(" Ω")
                                   : QString();
    case ImpedanceHigh:
        return row.impedanceHighOhm ? number(*row.impedanceHighOhm, "####0") + QStringLiteral(" Ω")
                                    : QString();
    case Score:
        return passed ? number(row.score, "0.00") : QString();
    case Reason: {
        const auto reason = static_cast<int>(row.rejection);
        return reason < texts_.rejections.size() ? texts_.rejections.at(reason) : QString();
    }
    default:
        break;
    }
    return {};
}

QVariant FinderModel::sortKey(const FinderRow& row, int column) const {
    const auto optional = [](const std::optional<double>& value) {
        // Missing figures sort after every number.
        return QVariant(value.value_or(std::numeric_limits<double>::max()));
    };
    switch (column) {
    case Family:
        return row.family;
    case Size:
        return row.size;
    case Material:
        // The user's materials after the catalog's.
        return row.userMaterial ? std::numeric_limits<int>::max() : row.material;
    case Stack:
        return row.stack;
    case Turns:
        return row.turns;
    case WireLength:
        return static_cast<double>(row.wireLengthCm);
    case MaxWire:
        return static_cast<double>(row.maxWireDiameterMm);
    case FluxRatio:
        return optional(row.fluxRatio);
    case Loss:
        return optional(row.totalLossW);
    case TemperatureRise:
        return optional(row.temperatureRiseC);
    case InductanceAtDc:
        return optional(row.inductanceAtDcUh);
    case WoundInductance:
        return row.woundInductanceUh;
    case Quality:
        // The best first when sorted ascending.
        return row.quality ? QVariant(-*row.quality) : QVariant(0.0);
    case ImpedanceWorst:
        return optional(row.worstImpedanceOhm);
    case ResistiveShare:
        return optional(row.resistiveShare);
    case ImpedanceLow:
        return optional(row.impedanceLowOhm);
    case ImpedanceHigh:
        return optional(row.impedanceHighOhm);
    case Score:
        // The best first when sorted ascending, like the other "smaller is better" columns.
        return row.rejection == FinderRejection::None ? -row.score : 1.0;
    case Reason:
        return static_cast<int>(row.rejection);
    default:
        break;
    }
    return {};
}

QVariant FinderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto at = static_cast<std::size_t>(index.row());
    const FinderRow& row = rows_[at];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column(), at);
    case SortRole:
        return sortKey(row, index.column());
    case Qt::TextAlignmentRole:
        return index.column() >= Stack && index.column() < Reason
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (row.rejection != FinderRejection::None) {
            return QPalette().brush(QPalette::Disabled, QPalette::Text);
        }
        break;
    case Qt::ToolTipRole:
        if (row.rejection != FinderRejection::None) {
            return text(row, Reason, at);
        }
        if (index.column() == Score) {
            return scoreTip(row);
        }
        break;
    default:
        break;
    }
    return {};
}

QString FinderModel::scoreTip(const FinderRow& row) const {
    QStringList lines{texts_.scoreHeading};
    for (const ScorePart& part : row.scoreParts) {
        const auto figure = static_cast<int>(part.figure);
        const QString name =
            figure < texts_.scoreFigures.size() ? texts_.scoreFigures.at(figure) : QString();
        const char* mask = part.figure == ScoreFigure::Quality || part.figure == ScoreFigure::Turns
                               ? "###0"
                           : part.figure == ScoreFigure::Volume ? "###0.0##"
                                                                : "0.00";
        lines << texts_.scoreLine.arg(
            name, QString::fromStdString(FormatNumber(part.value, mask, separator_)),
            QString::fromStdString(FormatNumber(part.points, "0.00", separator_)),
            QString::fromStdString(FormatNumber(part.weight, "0", separator_)));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList FinderModel::rowTexts(int index) const {
    QStringList texts;
    const auto at = static_cast<std::size_t>(index);
    for (int column = 0; column < ColumnCount; ++column) {
        texts << text(rows_[at], column, at);
    }
    return texts;
}

} // namespace torvik
