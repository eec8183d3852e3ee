#include "i18n/LanguagePass.h"

#include "text/StringTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace torvik {

namespace {

// The string numbers of one translatable object, kept in a small child object of it: it goes
// wherever the object goes and dies with it, and the pass finds every tagged object of a window
// with one search by type, where reading a property by name from every object of every window
// cost more than the rest of the pass.
class Tags : public QObject {
    Q_OBJECT

public:
    explicit Tags(QObject* object)
        : QObject(object) {}

    std::optional<int> caption;
    std::optional<int> toolTip;
};

Tags& TagsOf(QObject* object) {
    auto* tags = object->findChild<Tags*>(QString(), Qt::FindDirectChildrenOnly);
    return tags != nullptr ? *tags : *new Tags(object);
}

// The table and the offset of the language a pass shows, looked up once for the whole pass.
struct PassLanguage {
    const StringTable& table;
    int offset;
    explicit PassLanguage(Language language)
        : table(Strings())
        , offset(LanguageOffset(language)) {}
    std::optional<std::string_view> row(int tag) const { return table.load(tag + offset); }
};

std::optional<QString> Caption(int tag, const PassLanguage& language) {
    const auto text = language.row(tag);
    if (!text) {
        return std::nullopt;
    }
    return DisplayText(*text);
}

void TranslateTabs(QTabBar* tabs, const PassLanguage& language) {
    for (int i = 0; i < tabs->count(); ++i) {
        bool isNumber = false;
        const int tag = tabs->tabData(i).toInt(&isNumber);
        if (!isNumber) {
            continue;
        }
        if (const auto caption = Caption(tag, language)) {
            tabs->setTabText(i, *caption);
        }
    }
}

void TranslateCaption(QObject* object, int tag, const PassLanguage& language) {
    if (auto* tabs = qobject_cast<QTabBar*>(object); tabs != nullptr && tag == kTabStripTag) {
        TranslateTabs(tabs, language);
        return;
    }
    const auto caption = Caption(tag, language);
    if (!caption) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(*caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(*caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(object)) {
        frame->setTitle(*caption);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(*caption);
    } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
        widget->setWindowTitle(*caption);
    }
}

void TranslateToolTip(QWidget* widget, int tag, const PassLanguage& language) {
    if (const auto text = language.row(tag)) {
        widget->setToolTip(ToolTipFromRow(*text));
    }
}

void Translate(const Tags& tags, const PassLanguage& language) {
    QObject* object = tags.parent();
    if (tags.caption) {
        TranslateCaption(object, *tags.caption, language);
    }
    if (auto* widget = qobject_cast<QWidget*>(object); widget && tags.toolTip) {
        TranslateToolTip(widget, *tags.toolTip, language);
    }
}

// Depth first, each object before what it holds, as findChildren lists them.
void TranslateTree(const QObject* object, const PassLanguage& language,
                   const std::vector<QWidget*>& apart) {
    for (QObject* child : object->children()) {
        if (const auto* tags = qobject_cast<const Tags*>(child)) {
            Translate(*tags, language);
        } else if (!child->isWidgetType() ||
                   std::find(apart.begin(), apart.end(), child) == apart.end()) {
            TranslateTree(child, language, apart);
        }
    }
}

} // namespace

void SetTag(QObject* object, int stringNumber) {
    TagsOf(object).caption = stringNumber;
}

void SetToolTipTag(QWidget* widget, int stringNumber) {
    TagsOf(widget).toolTip = stringNumber;
    if (const auto text = LoadString(stringNumber)) {
        widget->setToolTip(ToolTipFromRow(*text));
    }
}

void SetTabTag(QTabBar* tabs, int index, int stringNumber) {
    tabs->setTabData(index, stringNumber);
}

void SetTag(QObject* object, Text key) {
    SetTag(object, RowNumber(key));
    TranslateCaption(object, RowNumber(key), PassLanguage(CaptionLanguage(Language())));
}

void SetToolTipTag(QWidget* widget, Text key) {
    SetToolTipTag(widget, RowNumber(key));
}

QString BuildCaption(Text key) {
    return BuildCaption(RowNumber(key));
}

QString BuildCaption(int tag) {
    return DisplayText(LoadString(tag).value_or(std::string_view()));
}

void TranslateWindow(QWidget* window, Language language, const std::vector<QWidget*>& apart) {
    // The window's own tags are among its children too.
    TranslateTree(window, PassLanguage(language), apart);
}

QString DisplayText(std::string_view text) {
    QString display = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return display;
}

QString CaptionText(int tag, Language language) {
    return DisplayText(RowCaption(tag, language));
}

QString CaptionText(Text key, Language language) {
    return CaptionText(RowNumber(key), language);
}

QString ToolTipFromRow(std::string_view row) {
    const QString text = DisplayText(row);
    const auto bar = text.indexOf(QStringLiteral(" | "));
    if (bar < 0) {
        return text.toHtmlEscaped();
    }
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(text.left(bar).toHtmlEscaped(), text.mid(bar + 3).toHtmlEscaped());
}

} // namespace torvik

#include "LanguagePass.moc"
