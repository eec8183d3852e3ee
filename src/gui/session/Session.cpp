#include "session/Session.h"

#include "session/CurrentWinding.h"

#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "formulas/CoreFinder.h"
#include "i18n/LanguagePass.h"
#include "i18n/QtTranslations.h"
#include "session/CalibrationStore.h"
#include "session/LoadedMeasurement.h"
#include "session/MaterialStore.h"
#include "session/ResultsLog.h"
#include "widgets/SettleLayouts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>

#include <utility>

namespace torvik {

Session::Session()
    : Session(CoreCatalog::Get()) {}

Session::Session(const CoreCatalog& catalog)
    : Session(catalog, QString()) {}

Session::Session(const CoreCatalog& catalog, QString materialsFolder)
    : catalog_(catalog)
    , currentWinding_(std::make_unique<CurrentWinding>())
    , measurement_(std::make_unique<LoadedMeasurement>())
    , materialsFolder_(std::move(materialsFolder)) {
    log_ = std::make_unique<ResultsLog>(materialsFolder_.isEmpty()
                                            ? ResultsLog::DefaultFile()
                                            : QFileInfo(materialsFolder_).absolutePath() +
                                                  QStringLiteral("/results-log.csv"));
}

Session::~Session() = default;

void Session::registerWindow(QWidget* window) {
    windows_.emplace_back(window);
}

std::vector<QWidget*> Session::loadedWindows() const {
    std::vector<QWidget*> alive;
    for (const auto& window : windows_) {
        if (!window.isNull()) {
            alive.push_back(window.data());
        }
    }
    return alive;
}

namespace {

void AnnounceLanguagePass(QWidget* window) {
    QEvent done(Session::LanguagePassEvent());
    QCoreApplication::sendEvent(window, &done);
}

} // namespace

QEvent::Type Session::LanguagePassEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void Session::ApplyLanguage() {
    if (beforePass_) {
        beforePass_();
    }
    UseQtTranslations(state_.language());
    // Each window once: the tool windows the main window owns are left out of its turn.
    const std::vector<QWidget*> windows = loadedWindows();
    for (QWidget* window : windows) {
        TranslateWindow(window, state_.language(), windows);
        AnnounceLanguagePass(window);
    }
    if (afterPass_) {
        afterPass_();
    }
    // Every window laid out for its new captions before anything is painted. Qt's own texts (the
    // buttons of a button box, the fields' context menus) change with the language-change events
    // a new Qt translation posts; they go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    SettleLayouts();
}

void Session::translateNewWindow(QWidget* window) {
    if (IsBuildLanguage(state_.language())) {
        return; // windows are built with their German captions
    }
    TranslateWindow(window, state_.language());
    AnnounceLanguagePass(window);
}

void Session::setLanguagePassHooks(std::function<void()> before, std::function<void()> after) {
    beforePass_ = std::move(before);
    afterPass_ = std::move(after);
}

MaterialStore& Session::materials() {
    if (!materials_) {
        materials_ = std::make_unique<MaterialStore>(catalog_, materialsFolder_.isEmpty()
                                                                   ? MaterialStore::DefaultFolder()
                                                                   : materialsFolder_);
        // Connected before any window: the windows that rebuild on a change find the new index.
        QObject::connect(materials_.get(), &MaterialStore::changed, materials_.get(), [this] {
            finderIndex_.reset();
            finderLibrary_.reset();
        });
    }
    return *materials_;
}

CalibrationStore& Session::calibrations() {
    if (!calibrations_) {
        calibrations_ = std::make_unique<CalibrationStore>();
    }
    return *calibrations_;
}

const CoreFinderIndex& Session::finderIndex() {
    return *sharedFinderIndex();
}

std::shared_ptr<const CoreFinderIndex> Session::sharedFinderIndex() {
    if (!finderIndex_) {
        finderLibrary_ = materials().snapshot();
        // The index refers to the library: its owner keeps the library too.
        struct Indexed {
            std::shared_ptr<const MaterialLibrary> library;
            CoreFinderIndex index;
        };
        const auto indexed = std::make_shared<Indexed>(
            Indexed{finderLibrary_, CoreFinderIndex(catalog_, *finderLibrary_)});
        finderIndex_ = std::shared_ptr<const CoreFinderIndex>(indexed, &indexed->index);
    }
    return finderIndex_;
}

std::string Session::decimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

void Session::adoptMessageBox(std::unique_ptr<QWidget> box) {
    messageBox_ = std::move(box);
    registerWindow(messageBox_.get());
    translateNewWindow(messageBox_.get());
}

} // namespace torvik
